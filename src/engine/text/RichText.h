#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A character with the look that the tags around it give.
struct StyledCharacter {
  char32_t code = 0;
  float size = 0;
  /// None for the colour of the label.
  std::optional<Color> color;
  bool bold = false;
  bool italic = false;
};

/// Every character as it stands, tags included.
std::vector<StyledCharacter> ReadPlainText(std::string_view text, float fontSize);

/// Follows the tags <b>, <i>, <size=40> and <color=#rrggbb> (also with alpha, or a name such as red), which may
/// nest. A tag left open holds to the end. Whatever is not such a tag, or closes none, is shown as it stands.
std::vector<StyledCharacter> ReadRichText(std::string_view text, float fontSize);

}  // namespace engine
