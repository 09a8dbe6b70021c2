#include "engine/render/gl/TextureCache.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

namespace engine {
namespace {

constexpr int kIdleFramesBeforeDropping = 1800;
constexpr int kBudgetBytes = 52 << 20;  // about what a level in play draws from
// Software rendering keeps the whole of a sheet in memory however little of it is used, so there is one.
constexpr int kSheetSide = 2048;
constexpr int kRowsInAStrip = 32;

void SetFilters(bool repeats, bool isCoverage) {
  const auto set = [](std::initializer_list<GLenum> names, GLint value) {
    for (const GLenum name : names) glTexParameteri(GL_TEXTURE_2D, name, value);
  };
  set({GL_TEXTURE_MIN_FILTER}, GL_LINEAR);
  // In software, wrapping round is dear where a side is no power of two.
  if (!repeats) set({GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}, GL_CLAMP_TO_EDGE);
  if (isCoverage) set({GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}, GL_RED);
}

/// Sends the rows from `top` to before `bottom` of a mipmap level to the bound texture, with their top left corner
/// at (x, y).
void SendRows(const Texture& texture, int level, int x, int y, int top, int bottom) {
  // Strip by strip, because fresh memory for a whole page costs more time than reading the page does.
  for (int row = top; row < bottom; row += kRowsInAStrip) {
    const Bitmap strip = texture.ReadRows(level, row, std::min(row + kRowsInAStrip, bottom));
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y + row, strip.width, strip.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    strip.pixels.data());
  }
}

/// Sends a page of art to (x, y) of the bound sheet inside a border of copies of its edge texels, so that filtering
/// at its edges reads what it would on a texture of its own, and never a neighbour.
void SendBordered(const Texture& texture, int level, int x, int y) {
  const int height = texture.height() >> level;
  for (int row = 0; row < height; row += kRowsInAStrip) {
    const int bottom = std::min(row + kRowsInAStrip, height);
    const Bitmap strip = texture.ReadRows(level, row, bottom);
    const bool isFirst = row == 0, isLast = bottom == height;
    Bitmap bordered(strip.width + 2, strip.height + int{isFirst} + int{isLast});
    bordered.Paste(strip, 1, int{isFirst});
    if (isFirst) bordered.Paste(strip.Crop({0, 0, strip.width, 1}), 1, 0);
    if (isLast) bordered.Paste(strip.Crop({0, strip.height - 1, strip.width, 1}), 1, bordered.height - 1);
    for (int at = 0; at < bordered.height; ++at) {
      bordered.At(0, at) = bordered.At(1, at);
      bordered.At(bordered.width - 1, at) = bordered.At(bordered.width - 2, at);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y + (isFirst ? 0 : row + 1), bordered.width, bordered.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, bordered.pixels.data());
  }
}

}  // namespace

TextureCache::~TextureCache() {
  for (const Copy& copy : copies) {
    if (!copy.isOnSheet) glDeleteTextures(1, &copy.place.handle);
  }
  if (sheet.handle) glDeleteTextures(1, &sheet.handle);
}

TextureCache::Place TextureCache::Prepare(const Texture& texture) {
  const int level = LevelFor(texture);
  const auto copy = std::ranges::find(copies, &texture, &Copy::texture);
  if (copy != copies.end() && !copy->upload.expired() && copy->level == level) {
    copy->idleFrames = 0;
    // A page that found no room on the sheet moves there once room is freed, until one finds none again.
    if (mayHaveRoom && !copy->isOnSheet && texture.levelCount() > 1) {
      const unsigned apart = copy->place.handle;
      mayHaveRoom = SendToSheet(texture, level, *copy);
      if (mayHaveRoom) glDeleteTextures(1, &apart);
    }
    const Texture::Upload stale = *texture.upload;
    if (stale.staleTop != stale.staleBottom && !copy->isOnSheet) {
      glBindTexture(GL_TEXTURE_2D, copy->place.handle);
      if (texture.coverage.empty()) {
        SendRows(texture, 0, 0, 0, stale.staleTop, stale.staleBottom);
      } else {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, stale.staleTop, texture.width(), stale.staleBottom - stale.staleTop,
                        GL_RED, GL_UNSIGNED_BYTE, texture.coverage.data() + stale.staleTop * texture.width());
      }
      *texture.upload = {};
    }
    return copy->place;
  }
  if (copy != copies.end()) {
    Drop(*copy);
    copies.erase(copy);
  }
  copies.push_back(Send(texture, level));
  *texture.upload = {};
  return copies.back().place;
}

void TextureCache::SetPixelDensity(float density) {
  levelsTooLarge = density > 0 ? std::max(0, static_cast<int>(std::floor(std::log2(1 / density) + 1e-3f))) : 0;
}

int TextureCache::LevelFor(const Texture& texture) const { return std::min(levelsTooLarge, texture.levelCount() - 1); }

std::size_t TextureCache::handleCount() const {
  return (sheet.handle ? 1 : 0) + static_cast<std::size_t>(std::ranges::count(copies, false, &Copy::isOnSheet));
}

void TextureCache::Collect() {
  std::erase_if(copies, [this](Copy& copy) {
    const bool unwanted = copy.upload.expired() || ++copy.idleFrames > kIdleFramesBeforeDropping;
    if (unwanted) Drop(copy);
    return unwanted;
  });
}

TextureCache::Copy TextureCache::Send(const Texture& texture, int level) {
  const bool isCoverage = !texture.coverage.empty();
  const int width = texture.width() >> level, height = texture.height() >> level;
  const int bytes = width * height * (isCoverage ? 1 : int{sizeof(Pixel)});
  MakeRoom(bytes);

  Copy copy{.texture = &texture, .upload = texture.upload, .bytes = bytes, .level = level};
  // Only pages of art go on the sheet: a texture that repeats, or is written to, keeps a texture of its own.
  const bool isPage = texture.levelCount() > 1;
  if (isPage && SendToSheet(texture, level, copy)) return copy;

  glGenTextures(1, &copy.place.handle);
  glBindTexture(GL_TEXTURE_2D, copy.place.handle);
  glTexStorage2D(GL_TEXTURE_2D, 1, isCoverage ? GL_R8 : GL_RGBA8, width, height);
  SetFilters(!isPage, isCoverage);
  if (isCoverage) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RED, GL_UNSIGNED_BYTE, texture.coverage.data());
  } else {
    SendRows(texture, level, 0, 0, 0, height);
  }
  return copy;
}

bool TextureCache::SendToSheet(const Texture& texture, int level, Copy& copy) {
  const int pageWidth = texture.width() >> level, pageHeight = texture.height() >> level;
  const int width = pageWidth + 2, height = pageHeight + 2;  // with the border

  const auto gapOn = [&](const Shelf& shelf) -> std::optional<int> {
    int end = 0;  // of the pages to the left
    for (const auto& [left, right] : shelf.taken) {
      if (left - end >= width) return end;
      end = right;
    }
    if (kSheetSide - end >= width) return end;
    return std::nullopt;
  };
  // The shelf that wastes least of its height, unless it is more than twice as tall as the page and a new shelf fits
  // below.
  Shelf* shelf = nullptr;
  int x = 0;
  for (Shelf& each : sheet.shelves) {
    const std::optional<int> gap = each.height >= height ? gapOn(each) : std::nullopt;
    if (gap && (!shelf || each.height < shelf->height)) std::tie(shelf, x) = std::pair{&each, *gap};
  }
  const int top = sheet.shelves.empty() ? 0 : sheet.shelves.back().top + sheet.shelves.back().height;
  const bool roomBelow = width <= kSheetSide && top + height <= kSheetSide;
  if (!shelf || (shelf->height > 2 * height && roomBelow)) {
    if (!roomBelow) return false;
    shelf = &sheet.shelves.emplace_back(Shelf{.top = top, .height = height});
    x = 0;
  }

  if (!sheet.handle) {
    glGenTextures(1, &sheet.handle);
    glBindTexture(GL_TEXTURE_2D, sheet.handle);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kSheetSide, kSheetSide);
    SetFilters(false, false);
  }
  shelf->taken.insert(std::ranges::upper_bound(shelf->taken, std::pair{x, 0}), {x, x + width});
  ++sheet.pages;
  glBindTexture(GL_TEXTURE_2D, sheet.handle);
  SendBordered(texture, level, x, shelf->top);

  copy.isOnSheet = true;
  copy.shelf = static_cast<int>(shelf - sheet.shelves.data());
  copy.x = x;
  copy.place = {.handle = sheet.handle,
                .scale = Vec2(pageWidth, pageHeight) / float{kSheetSide},
                .offset = Vec2(x + 1, shelf->top + 1) / float{kSheetSide}};
  return true;
}

void TextureCache::Drop(const Copy& copy) {
  if (!copy.isOnSheet) return glDeleteTextures(1, &copy.place.handle);
  std::erase_if(sheet.shelves[static_cast<std::size_t>(copy.shelf)].taken,
                [&](const auto& span) { return span.first == copy.x; });
  while (!sheet.shelves.empty() && sheet.shelves.back().taken.empty()) sheet.shelves.pop_back();
  mayHaveRoom = true;
  if (--sheet.pages > 0) return;
  glDeleteTextures(1, &sheet.handle);
  sheet.handle = 0;
}

void TextureCache::MakeRoom(int bytes) {
  for (const Copy& copy : copies) bytes += copy.bytes;
  if (bytes <= kBudgetBytes) return;
  std::ranges::sort(copies, {}, &Copy::idleFrames);
  // What the last frame drew, this one may yet draw.
  for (; bytes > kBudgetBytes && !copies.empty() && copies.back().idleFrames > 1; copies.pop_back()) {
    bytes -= copies.back().bytes;
    Drop(copies.back());
  }
  malloc_trim(0);  // without a graphics card the copies lie on the heap, which would keep the holes they leave
}

}  // namespace engine
