#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Four bytes of colour.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

/// A rectangle of whole pixels, counted from the top left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

/// A picture in memory: rows from the top, colours premultiplied by alpha.
struct Bitmap {
  static constexpr int kMaxSide = 4096;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {})
      : width(width), height(height), pixels(static_cast<std::size_t>(width * height), fill) {}

  /// The picture in these PNG or JPEG bytes; none when they are anything else, damaged, or over kMaxSide. What is wrong
  /// with a damaged PNG file goes to the log, in one line.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  /// The bytes of a PNG file.
  std::string EncodePng() const;
  /// Writes a PNG file; throws when it cannot.
  void SavePng(const std::filesystem::path& file) const;

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  Bitmap Crop(PixelRect area) const;
  /// Copies `source` in, with its top left corner at (x, y). It must fit.
  void Paste(const Bitmap& source, int x, int y);
};

}  // namespace engine
