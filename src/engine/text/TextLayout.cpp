/*
 * Places the characters of a text in a box. `LayOutText` reads them with their advances at full
 * size, finds a scale if the text is to fit, breaks it into lines and then gives each character
 * its scaled size and origin. Until that last step the characters keep their full size, and the
 * box is divided by the scale instead, so one set of measures serves every size that is tried.
 * Lines run downwards while y grows upwards.
 */
#include "engine/text/TextLayout.h"

#include <cmath>
#include <limits>
#include <span>

#include "engine/text/Font.h"
#include "engine/text/LineBreaking.h"

namespace engine {
namespace {

// Shares of the font size. The ideographs' square is centred in its line, so a label sits in the middle of its button.
constexpr float kLineHeight = 1.25f;
constexpr float kSquareTop = 0.88f;
// 0.88 plus half of the extra 0.25 puts the baseline 1.005 font sizes below the top of the line.
constexpr float kAscent = kSquareTop + (kLineHeight - 1) / 2;

constexpr float kTolerance = 0.01f;  // a box made to measure must not wrap through rounding

/// In bytes, and more than a screen can show. A message of megabytes from outside would hold a frame for seconds.
constexpr std::size_t kLongestSetText = 8192;

// A half-open range of characters, with the width and the largest font size in it, both before
// scaling.
struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;
  float width = 0;
  float fontSize = 0;
};

/// Where the line that starts at `begin` ends.
std::size_t FindLineEnd(std::span<const PlacedCharacter> characters, std::size_t begin, float limit) {
  // While it equals `begin`, no place to break has been found.
  std::size_t lastBreak = begin;
  float width = 0;
  for (std::size_t i = begin; i < characters.size(); ++i) {
    const char32_t code = characters[i].code;
    // The line feed belongs to the line it ends, so the next line starts after it.
    if (code == U'\n') return i + 1;
    if (i > begin && CanBreakBetween(characters[i - 1].code, code)) lastBreak = i;
    width += characters[i].advance;
    // Blanks may hang over the limit. A word too long for a line is cut before the character that
    // overflows, and the first character stays even if it is too wide, so every line takes at
    // least one and the caller's loop ends.
    if (width > limit + kTolerance && i > begin && !IsBlank(code)) return lastBreak > begin ? lastBreak : i;
  }
  return characters.size();
}

Line MeasureLine(std::span<const PlacedCharacter> characters, std::size_t begin, std::size_t end) {
  const bool isWrapped = end < characters.size() && characters[end - 1].code != U'\n';
  Line line{begin, end};
  float pen = 0;
  for (const PlacedCharacter& character : characters.subspan(begin, end - begin)) {
    pen += character.advance;
    // On a wrapped line, trailing blanks move the pen but not the width, so they do not shift
    // centred or right-aligned text. Blanks between words count once a visible character follows.
    if (!isWrapped || !IsBlank(character.code)) line.width = pen;
    line.fontSize = std::max(line.fontSize, character.size);
  }
  return line;
}

/// The lines of a text at its full size.
struct Block {
  std::vector<Line> lines;
  Vec2 size{0};
};

Block BreakIntoLines(std::span<const PlacedCharacter> characters, const TextFormat& format, float width) {
  const float limit = format.wrap ? width : std::numeric_limits<float>::infinity();
  Block block;
  float gap = 0;
  for (std::size_t begin = 0; begin < characters.size(); begin = block.lines.back().end) {
    const Line line = MeasureLine(characters, begin, FindLineEnd(characters, begin, limit));
    block.lines.push_back(line);
    block.size.x = std::max(block.size.x, line.width);
    block.size.y += gap + line.fontSize * kLineHeight;
    // Added only when another line follows, so the last line brings no spacing below it. At size
    // 40 and spacing 1.2 the gap is 10.
    gap = line.fontSize * kLineHeight * (format.lineSpacing - 1);
  }
  return block;
}

/// The factor that brings the font to the largest whole size at which the text fits.
float FindFittingScale(std::span<const PlacedCharacter> characters, const TextFormat& format, Vec2 room) {
  const auto fits = [&](float scale) {
    const Vec2 size = BreakIntoLines(characters, format, room.x / scale).size;
    // The line height's surplus over the font size may stick out of the box: at size 40, 10 units
    // are not counted.
    const float inkHeight = size.y - format.fontSize * (kLineHeight - 1);
    return size.x * scale <= room.x + kTolerance && inkHeight * scale <= room.y + kTolerance;
  };
  if (format.fontSize <= std::max(format.minFontSize, 1.0f) || fits(1)) return 1;

  // Bisects between a size taken as fitting and one known not to. From 16 and 40 the first try is
  // 28; if that fits, the next is 34. The minimum itself is not tested, so at that size the text
  // may still overflow.
  float smallest = std::max(format.minFontSize, 1.0f);
  float tooLarge = format.fontSize;
  while (tooLarge - smallest > 1) {
    const float middle = std::ceil((smallest + tooLarge - 1) / 2 + kTolerance);
    // With fractional sizes, rounding up can reach `tooLarge`, which would not narrow the range.
    if (middle >= tooLarge) break;
    (fits(middle / format.fontSize) ? smallest : tooLarge) = middle;
  }
  return smallest / format.fontSize;
}

std::vector<PlacedCharacter> ReadCharacters(const Font& font, std::string_view text, const TextFormat& format) {
  const auto styled = format.rich ? ReadRichText(text, format.fontSize) : ReadPlainText(text, format.fontSize);
  std::vector<PlacedCharacter> characters;
  characters.reserve(styled.size());
  for (const StyledCharacter& character : styled) {
    // Control characters, line feeds among them, stay in the list but take no width.
    const bool isControl = character.code < U' ';
    characters.push_back({character, Vec2(0), isControl ? 0 : font.Advance(character.code) * character.size});
  }
  return characters;
}

}  // namespace

TextLayout LayOutText(const Font& font, std::string_view text, const TextFormat& format, const Rect& box) {
  TextLayout layout{ReadCharacters(font, text.substr(0, kLongestSetText), format)};
  const float scale = format.fit ? FindFittingScale(layout.characters, format, box.size()) : 1;
  const Block block = BreakIntoLines(layout.characters, format, box.width() / scale);
  layout.size = block.size * scale;

  const Vec2 point = AlignmentPoint(format.align);
  // The upper edge of the text block. In a box 100 high, a centred text 60 high starts at 80 above
  // the bottom, leaving 20 on either side. A text higher than the box sticks out by the same rule.
  float top = box.min.y + (box.height() - layout.size.y) * point.y + layout.size.y;
  for (const Line& line : block.lines) {
    // Each line is aligned by its own width, which is still unscaled here.
    Vec2 pen{box.min.x + (box.width() - line.width * scale) * point.x, top - line.fontSize * scale * kAscent};
    for (PlacedCharacter& character : std::span(layout.characters).subspan(line.begin, line.end - line.begin)) {
      character.size *= scale;
      character.advance *= scale;
      character.origin = pen;
      character.line = layout.lineCount;
      pen.x += character.advance;
    }
    top -= line.fontSize * scale * kLineHeight * format.lineSpacing;
    ++layout.lineCount;
  }
  return layout;
}

}  // namespace engine
