#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/RichText.h"

namespace engine {

class Font;

/// A place in a rectangle, row by row from the top.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The place as shares of the rectangle: x from 0 (left) to 1 (right), y from 0 (bottom) to 1 (top).
constexpr Vec2 AlignmentPoint(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  return {static_cast<float>(index % 3) / 2, 1 - static_cast<float>(index / 3) / 2};
}

/// Everything that decides where the characters of a text go.
struct TextFormat {
  float fontSize = 40;
  Alignment align = Alignment::Center;
  /// Breaks lines at the width of the box.
  bool wrap = false;
  /// Shrinks the text, down to `minFontSize`, until it lies inside the box.
  bool fit = false;
  float minFontSize = 16;
  /// A factor on the distance between lines.
  float lineSpacing = 1;
  /// Follows tags. Switch it off for text that comes from outside.
  bool rich = true;

  bool operator==(const TextFormat&) const = default;
};

struct PlacedCharacter : StyledCharacter {
  /// The pen's place on the baseline.
  Vec2 origin{0};
  float advance = 0;
  int line = 0;
};

/// A text set in a box.
struct TextLayout {
  /// One for each character that is not part of a tag, blanks and line feeds included.
  std::vector<PlacedCharacter> characters;
  /// What the lines take up, which may be more than the box.
  Vec2 size{0};
  int lineCount = 0;
};

/// Sets the text from the font's measures alone; nothing is drawn.
TextLayout LayOutText(const Font& font, std::string_view text, const TextFormat& format, const Rect& box);

}  // namespace engine
