#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <memory>

#include "engine/core/Error.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::size_t kMaxFileSize = 32 << 20;
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::string_view kJpegStart = "\xff\xd8";

/// Bytes beyond the end count as 0.
std::size_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  std::size_t value = 0;
  for (std::size_t i = at; i < at + length; ++i) {
    value = value << 8 | (i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u);
  }
  return value;
}

bool IsAllowedSize(std::size_t width, std::size_t height) {
  return std::min(width, height) > 0 && std::max(width, height) <= Bitmap::kMaxSide;
}

// The sizes are read from the headers, before a decoder can allocate what a hostile file asks for.
bool IsAllowedPng(std::string_view bytes) {
  return bytes.starts_with(kPngStart) &&
         IsAllowedSize(BigEndian(bytes, kPngStart.size(), 4), BigEndian(bytes, kPngStart.size() + 4, 4));
}

bool IsAllowedJpeg(std::string_view bytes) {
  constexpr std::size_t kBaselineFrame = 0xc0, kProgressiveFrame = 0xc2, kFill = 0xff;
  if (!bytes.starts_with(kJpegStart)) return false;
  for (std::size_t at = kJpegStart.size(); BigEndian(bytes, at, 1) == kFill;) {
    const std::size_t marker = BigEndian(bytes, at + 1, 1);
    if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
      return IsAllowedSize(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
    }
    // Only segments that a decoder skips by their length may come first, or it could find another frame than this.
    constexpr std::size_t kHuffman = 0xc4, kQuantisation = 0xdb, kRestart = 0xdd, kApp0 = 0xe0, kApp15 = 0xef;
    constexpr std::size_t kComment = 0xfe;
    const bool hasLength = marker == kHuffman || marker == kQuantisation || marker == kRestart || marker == kComment ||
                           (marker >= kApp0 && marker <= kApp15);
    if (!hasLength && marker != kFill) return false;
    at += hasLength ? 2 + BigEndian(bytes, at + 2, 2) : 1;
  }
  return false;
}

Pixel Premultiplied(Pixel p) {
  const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * p.a + 127) / 255); };
  return {scale(p.r), scale(p.g), scale(p.b), p.a};
}

Pixel Straight(Pixel p) {
  if (p.a == 0 || p.a == 255) return p;
  const auto scale = [&](int channel) { return static_cast<std::uint8_t>(std::min(channel * 255 / p.a, 255)); };
  return {scale(p.r), scale(p.g), scale(p.b), p.a};
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  const bool isPng = IsAllowedPng(bytes);
  if (bytes.size() > kMaxFileSize || !(isPng || IsAllowedJpeg(bytes))) return std::nullopt;

  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  const Surface file(IMG_LoadTyped_RW(stream, SDL_TRUE, isPng ? "PNG" : "JPG"), SDL_FreeSurface);
  const Surface rgba(file ? SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
  if (!rgba) return std::nullopt;

  Bitmap bitmap(rgba->w, rgba->h);
  const auto* decoded = static_cast<const Pixel*>(rgba->pixels);
  std::transform(decoded, decoded + bitmap.pixels.size(), bitmap.pixels.begin(), Premultiplied);
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  std::vector<Pixel> straight(pixels.size());
  std::ranges::transform(pixels, straight.begin(), Straight);
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);

  constexpr std::size_t kHeaderRoom = 1024;
  std::string png(pixels.size() * (sizeof(Pixel) + 2) + kHeaderRoom, '\0');  // more than noise would take
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
      SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
  if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), SDL_FALSE) != 0) {
    throw Error(std::string("cannot encode a picture: ") + SDL_GetError());
  }
  png.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
  return png;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::binary);
  if (!(out << EncodePng()).flush()) throw Error("cannot write " + file.string());
}

Bitmap Bitmap::Crop(PixelRect area) const {
  Bitmap part(area.width, area.height);
  for (int row = 0; row < area.height; ++row) std::copy_n(&At(area.x, area.y + row), area.width, &part.At(0, row));
  return part;
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
  if (x < 0 || y < 0 || x + source.width > width || y + source.height > height) {
    throw Error("the pasted picture does not fit");
  }
  if (source.pixels.empty()) return;
  for (int row = 0; row < source.height; ++row) std::copy_n(&source.At(0, row), source.width, &At(x, y + row));
}

}  // namespace engine
