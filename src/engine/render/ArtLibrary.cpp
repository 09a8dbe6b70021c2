/*
 * Finds atlases, sprites and textures by name, reading a folder's index on first demand.
 * FindSprite and FindTexture go through FindAtlas, which calls ReadAtlas for a folder it has not
 * met. Pages and sprites live in deques, whose elements stay put as more are appended, so the
 * pointers held by atlases and other tables stay good. A page's pixels come later, through the
 * function given to its texture.
 */
#include "engine/render/ArtLibrary.h"

#include <fstream>
#include <iomanip>

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"

namespace engine {
namespace {

Bitmap ReadPageRows(const std::filesystem::path& file, int width, int height, int level, int top, int bottom) {
  std::ifstream in(file, std::ios::binary);
  // The file holds raw pixels, the largest level first, each level half as wide and high as the
  // one before. For level 1 of an 8 by 4 page, a top of 1 skips 4 + 32 = 36 pixels, or 144 bytes.
  int pixelsBefore = top * (width >> level);
  for (int larger = 0; larger < level; ++larger) pixelsBefore += (width >> larger) * (height >> larger);
  in.seekg(std::streamoff{sizeof(Pixel)} * pixelsBefore);
  Bitmap rows(width >> level, bottom - top);
  const auto bytes = std::as_writable_bytes(std::span(rows.pixels));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) {
    throw Error("cannot read " + file.string());
  }
  return rows;
}

Sprite ReadSprite(std::istream& index, std::string path, const Texture& page) {
  Sprite sprite{.path = std::move(path), .texture = &page};
  float x = 0, y = 0, width = 0, height = 0;
  Border& border = sprite.border;
  index >> x >> y >> width >> height >> sprite.size.x >> sprite.size.y >> sprite.pivot.x >> sprite.pivot.y >>
      border.left >> border.bottom >> border.right >> border.top;
  // The index counts y from the top, so the bottom edge, y + height, goes into min. On a 100 by
  // 100 page, x 10, y 20, 30 wide and 40 high give (0.1, 0.6) to (0.4, 0.2).
  sprite.uv = {Vec2(x, y + height) / page.size(), Vec2(x + width, y) / page.size()};
  return sprite;
}

// Undoes ReadSprite's division by the page size. Rounding is needed because a float may land just
// short of a whole pixel, which conversion to integers would cut down.
PixelRect PlaceOnPage(const Sprite& sprite) {
  const glm::ivec2 bottomLeft = glm::round(sprite.uv.min * sprite.texture->size());
  const glm::ivec2 topRight = glm::round(sprite.uv.max * sprite.texture->size());
  return {bottomLeft.x, topRight.y, topRight.x - bottomLeft.x, bottomLeft.y - topRight.y};
}

}  // namespace

const Atlas* ArtLibrary::FindAtlas(std::string_view folder) {
  auto found = atlases.find(folder);
  // A folder without an index is remembered as an empty entry, so it is not looked for again.
  if (found == atlases.end()) found = atlases.emplace(folder, ReadAtlas(std::string(folder))).first;
  return found->second ? &*found->second : nullptr;
}

const Sprite* ArtLibrary::FindSprite(std::string_view name) {
  const std::size_t slash = name.rfind('/');
  const Atlas* atlas = slash == name.npos ? nullptr : FindAtlas(name.substr(0, slash));
  return atlas ? atlas->GetSprite(name.substr(slash + 1)) : nullptr;
}

const Texture* ArtLibrary::FindTexture(std::string_view name) {
  const Sprite* sprite = FindSprite(name);
  if (!sprite) return nullptr;
  const PixelRect place = PlaceOnPage(*sprite);
  // Rows come across the full width of the page and are then cropped. The level is ignored, as
  // this texture has just one.
  const auto cut = [sprite, place](int, int top, int bottom) {
    return sprite->texture->ReadRows(0, place.y + top, place.y + bottom).Crop({place.x, 0, place.width, bottom - top});
  };
  return &cutOuts.try_emplace(sprite, sprite->name(), place.width, place.height, 1, cut).first->second;
}

const Sprite& ArtLibrary::WholeOf(const Texture& texture) {
  // Stopping half a pixel short keeps the opposite edges, which wrap round, from showing.
  const Vec2 inset = 0.5f / texture.size();
  const Rect uv{{inset.x, 1 - inset.y}, {1 - inset.x, inset.y}};
  return wholes[&texture] = {.path = texture.name(), .texture = &texture, .uv = uv, .size = texture.size()};
}

const Texture* ArtLibrary::Decode(std::string_view bytes) {
  if (const auto known = decoded.find(bytes); known != decoded.end()) return &known->second;
  std::optional<Bitmap> picture = Bitmap::Decode(bytes);
  if (!picture) return nullptr;
  return &decoded.try_emplace(std::string(bytes), "picture", std::move(*picture)).first->second;
}

std::optional<Atlas> ArtLibrary::ReadAtlas(const std::string& folder) {
  const auto file = LocateResource("art/" + folder + "/index.txt");
  if (!file) return std::nullopt;

  std::ifstream index(*file);
  std::vector<const Sprite*> listed;
  const Texture* page = nullptr;
  for (std::string kind, name; index >> kind >> std::quoted(name);) {
    if (kind == "page") {
      int width = 0, height = 0, levels = 0;
      index >> width >> height >> levels;
      const auto read = [=, path = file->parent_path() / name](int level, int top, int bottom) {
        return ReadPageRows(path, width, height, level, top, bottom);
      };
      page = &pages.emplace_back(folder + "/" + name, width, height, levels, read);
    } else if (page) {
      listed.push_back(&sprites.emplace_back(ReadSprite(index, folder + "/" + name, *page)));
    }
    // Catches numbers that are missing or malformed, and a sprite listed before any page.
    if (!index || !page) throw Error(file->string() + " is damaged");
  }
  std::ranges::sort(listed, {}, &Sprite::shortName);
  return Atlas(folder, std::move(listed));
}

}  // namespace engine
