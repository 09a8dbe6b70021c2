/*
 * Keeps a texture's pixels in one of three forms: whole pixels, alpha alone, or a source that
 * makes them on request. ReadRows hides the difference by giving back a Bitmap in each case. Write
 * changes the stored pixels and widens the range of stale rows, which TextureCache sends and then
 * resets. The static loaders pass their requests on to the runtime's ArtLibrary.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <span>

#include "engine/core/Base64.h"
#include "engine/core/Error.h"
#include "engine/core/Runtime.h"
#include "engine/render/ArtLibrary.h"

namespace engine {

// The sizes are read before the bitmap is moved from, because members are initialised in the order
// of their declaration: mWidth and mHeight must stay declared ahead of pixels.
Texture::Texture(std::string name, Bitmap pixels)
    : mName(std::move(name)), mWidth(pixels.width), mHeight(pixels.height), pixels(std::move(pixels)) {}

Texture::Texture(std::string name, int width, int height)
    : mName(std::move(name)), mWidth(width), mHeight(height), coverage(static_cast<std::size_t>(width * height)) {}

Texture::Texture(std::string name, int width, int height, int levels, Source source)
    : mName(std::move(name)), mWidth(width), mHeight(height), levels(levels), source(std::move(source)) {}

const Texture* Texture::Load(std::string_view name) { return Single<ArtLibrary>().FindTexture(name); }

const Texture* Texture::Decode(std::string_view bytes) { return Single<ArtLibrary>().Decode(bytes); }

const Texture* Texture::DecodeBase64(std::string_view text) {
  const std::optional<std::string> bytes = FromBase64(text);
  return bytes ? Decode(*bytes) : nullptr;
}

Bitmap Texture::ReadRows(int level, int top, int bottom) const {
  if (source) return source(level, top, bottom);
  if (coverage.empty()) return pixels.Crop({0, top, mWidth, bottom - top});
  Bitmap rows(mWidth, bottom - top);
  // White with premultiplied alpha has the same value in all four channels, so alpha alone
  // restores the pixel.
  std::transform(coverage.begin() + top * mWidth, coverage.begin() + bottom * mWidth, rows.pixels.begin(),
                 [](std::uint8_t alpha) {
                   return Pixel{alpha, alpha, alpha, alpha};
                 });
  return rows;
}

void Texture::Write(const Bitmap& patch, int x, int y) {
  if (x < 0 || y < 0 || x + patch.width > mWidth || y + patch.height > mHeight) throw Error("the patch does not fit");
  if (coverage.empty()) {
    pixels.Paste(patch, x, y);
  } else {
    for (int row = 0; row < patch.height; ++row) {
      const std::span from(patch.pixels.begin() + row * patch.width, static_cast<std::size_t>(patch.width));
      std::ranges::transform(from, coverage.begin() + (y + row) * mWidth + x, &Pixel::a);
    }
  }
  // Equal bounds mean that nothing is waiting to be sent. Without this case, the initial 0 would
  // stretch the first range up to the top row. Later writes join into one range: rows 10 to 20 and
  // then 40 to 50 give 10 to 50.
  const bool wasFresh = upload->staleTop == upload->staleBottom;
  upload->staleTop = wasFresh ? y : std::min(upload->staleTop, y);
  upload->staleBottom = wasFresh ? y + patch.height : std::max(upload->staleBottom, y + patch.height);
}

}  // namespace engine
