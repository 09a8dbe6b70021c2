/*
 * Decodes PNG and JPEG bytes into premultiplied RGBA pixels, encodes pixels as PNG, and copies
 * rectangles between pictures. Decode checks the length of the input and then the width and height
 * in its header before a decoder gets to allocate for the picture. PNG goes through DecodePng and
 * ReadPngRows, where an error jumps out of libpng back to a setjmp. Both formats end in
 * Premultiplied, and EncodePng undoes that with Straight.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstring>
#include <fstream>
#include <memory>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::size_t kMaxFileSize = 32 << 20;
// The signature, then the length and name of the first chunk, after which width and height follow
// as four bytes each. The explicit 16 is needed because the text contains zero bytes.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::string_view kJpegStart = "\xff\xd8";

/// Bytes beyond the end count as 0.
std::size_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  std::size_t value = 0;
  for (std::size_t i = at; i < at + length; ++i) {
    // The cast keeps bytes from 0x80 up from turning negative and flooding the higher bits. The
    // bytes 01 02 give 1 * 256 + 2 = 258.
    value = value << 8 | (i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u);
  }
  return value;
}

// A size that lies wholly beyond the end of the file reads as 0 and is refused here.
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
  // Each round starts at a 0xff. Past the end BigEndian gives 0, so the walk also stops on a file
  // that is cut short.
  for (std::size_t at = kJpegStart.size(); BigEndian(bytes, at, 1) == kFill;) {
    const std::size_t marker = BigEndian(bytes, at + 1, 1);
    if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
      // After the marker come two bytes of length and one of precision, then height before width.
      return IsAllowedSize(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
    }
    // Only segments that a decoder skips by their length may come first, or it could find another frame than this.
    constexpr std::size_t kHuffman = 0xc4, kQuantisation = 0xdb, kRestart = 0xdd, kApp0 = 0xe0, kApp15 = 0xef;
    constexpr std::size_t kComment = 0xfe;
    const bool hasLength = marker == kHuffman || marker == kQuantisation || marker == kRestart || marker == kComment ||
                           (marker >= kApp0 && marker <= kApp15);
    if (!hasLength && marker != kFill) return false;
    // The length counts its own two bytes but not the marker's: a segment at 2 with length 16 ends
    // at 20. A fill byte moves on by one.
    at += hasLength ? 2 + BigEndian(bytes, at + 2, 2) : 1;
  }
  return false;
}

/// A PNG file being read from memory, and what libpng said against it. libpng's own handlers would print that to
/// standard error.
struct PngReading {
  std::string_view bytes;
  std::size_t position = 0;
  std::array<char, 128> complaint{};
};

void OnPngError(png_structp png, png_const_charp message) {
  auto& reading = *static_cast<PngReading*>(png_get_error_ptr(png));
  // Copying one byte less than the array holds leaves its last zero in place as the end of the
  // text.
  std::strncpy(reading.complaint.data(), message, reading.complaint.size() - 1);
  png_longjmp(png, 1);
}

/// A warning comes with a picture that is still shown.
void OnPngWarning(png_structp, png_const_charp) {}

void ReadPngBytes(png_structp png, png_bytep data, std::size_t length) {
  auto& reading = *static_cast<PngReading*>(png_get_io_ptr(png));
  // png_error does not return, so the copy below runs only when enough bytes are left.
  if (length > reading.bytes.size() - reading.position) png_error(png, "the file ends too soon");
  std::memcpy(data, reading.bytes.data() + reading.position, length);
  reading.position += length;
}

/// Fills `rows`, each of `width` RGBA pixels, from a PNG file of that size. An error of libpng leaves through
/// longjmp, so nothing here may need its destructor run.
bool ReadPngRows(png_structp png, png_infop info, png_bytepp rows, png_uint_32 width, png_uint_32 height) {
  // setjmp returns 0 at first, and something else when OnPngError jumps back here.
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  // The rows were allocated for the size that DecodePng read from the header, so libpng must agree
  // with it before it writes into them.
  if (png_get_image_width(png, info) != width || png_get_image_height(png, info) != height) return false;
  png_set_expand(png);  // palettes, small greys and transparent colours
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  // Applies the conversions above to the row size, which the next check needs.
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != width * sizeof(Pixel)) return false;
  png_read_image(png, rows);
  return true;
}

/// The picture in PNG bytes whose header has been checked. What is wrong with a damaged one is logged.
std::optional<Bitmap> DecodePng(std::string_view bytes) {
  PngReading reading{.bytes = bytes};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, OnPngError, OnPngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  const struct Release {
    png_structp& png;
    png_infop& info;
    ~Release() { png_destroy_read_struct(&png, &info, nullptr); }
  } release{png, info};
  if (!info) return std::nullopt;
  png_set_read_fn(png, &reading, ReadPngBytes);

  const auto width = static_cast<png_uint_32>(BigEndian(bytes, kPngStart.size(), 4));
  const auto height = static_cast<png_uint_32>(BigEndian(bytes, kPngStart.size() + 4, 4));
  Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));
  std::vector<png_bytep> rows(height);
  for (png_uint_32 row = 0; row < height; ++row) rows[row] = reinterpret_cast<png_bytep>(&bitmap.At(0, row));
  if (!ReadPngRows(png, info, rows.data(), width, height)) {
    LogWarning(std::string("A PNG picture cannot be shown: ") +
               (reading.complaint[0] ? reading.complaint.data() : "it is not what its header says"));
    return std::nullopt;
  }
  return bitmap;
}

// Adding 127 rounds to the nearest: a channel of 201 at alpha 128 gives 25855 / 255 = 101, where
// plain division would give 100.
Pixel Premultiplied(Pixel p) {
  const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * p.a + 127) / 255); };
  return {scale(p.r), scale(p.g), scale(p.b), p.a};
}

// Fully clear pixels are left alone, as their alpha cannot be divided by. 101 at alpha 128 gives
// 201 again; the cap is for colours brighter than their alpha, which would pass 255.
Pixel Straight(Pixel p) {
  if (p.a == 0 || p.a == 255) return p;
  const auto scale = [&](int channel) { return static_cast<std::uint8_t>(std::min(channel * 255 / p.a, 255)); };
  return {scale(p.r), scale(p.g), scale(p.b), p.a};
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  if (bytes.size() > kMaxFileSize) return std::nullopt;
  if (IsAllowedPng(bytes)) {
    std::optional<Bitmap> bitmap = DecodePng(bytes);
    if (bitmap) std::ranges::transform(bitmap->pixels, bitmap->pixels.begin(), Premultiplied);
    return bitmap;
  }
  if (!IsAllowedJpeg(bytes)) return std::nullopt;

  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  const Surface file(IMG_LoadTyped_RW(stream, SDL_TRUE, "JPG"), SDL_FreeSurface);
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
  // The surface borrows the pixels of `straight`, which must outlive it.
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);

  constexpr std::size_t kHeaderRoom = 1024;
  std::string png(pixels.size() * (sizeof(Pixel) + 2) + kHeaderRoom, '\0');  // more than noise would take
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
      SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
  // The stream stays open after saving, because its position is then the length of the file.
  if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), SDL_FALSE) != 0) {
    throw Error(std::string("cannot encode a picture: ") + SDL_GetError());
  }
  png.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
  return png;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::binary);
  // Flushing brings out a write error now, while it can still be thrown.
  if (!(out << EncodePng()).flush()) throw Error("cannot write " + file.string());
}

// The caller keeps the area inside the picture.
Bitmap Bitmap::Crop(PixelRect area) const {
  Bitmap part(area.width, area.height);
  for (int row = 0; row < area.height; ++row) std::copy_n(&At(area.x, area.y + row), area.width, &part.At(0, row));
  return part;
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
  if (x < 0 || y < 0 || x + source.width > width || y + source.height > height) {
    throw Error("the pasted picture does not fit");
  }
  // An empty picture has no first pixel to take the address of.
  if (source.pixels.empty()) return;
  for (int row = 0; row < source.height; ++row) std::copy_n(&source.At(0, row), source.width, &At(x, y + row));
}

}  // namespace engine
