#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Error.h"

namespace engine {

/// One way of drawing one character. Lengths are in pixels of the picture.
struct GlyphShape {
  char32_t code = 0;
  int size = 0;
  /// How far the shape is grown on every side, in quarter pixels: for outlines and heavier strokes.
  int growth = 0;

  auto operator<=>(const GlyphShape&) const = default;
};

/// How much of each pixel a glyph covers, top row first.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  /// From the pen's place on the baseline to the top left corner; y grows upwards.
  int left = 0;
  int top = 0;
  std::vector<std::uint8_t> coverage;
};

/// The bold face of an installed font family. `Single<Font>()` is the one that all texts use.
class Font {
 public:
  /// Opens the game's font. Throws Error when it is not installed.
  Font();
  /// Opens another family. Throws Error when it is not installed.
  explicit Font(const std::string& family);
  ~Font();

  bool HasCharacter(char32_t code) const;
  /// How far the pen moves after the character, as a share of the font size. Draws nothing.
  float Advance(char32_t code) const;
  /// A character that the font lacks comes out as the font's placeholder box.
  GlyphBitmap Rasterize(const GlyphShape& shape);

 private:
  struct Face;
  std::unique_ptr<Face> face;
};

}  // namespace engine
