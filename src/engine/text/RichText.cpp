/*
 * Turns text into characters that each carry their size, colour, weight and slant. `ReadRichText`
 * alternates between tags, which change the stacks in `OpenTags`, and runs of plain text, which
 * `Append` decodes and stamps with the tops of those stacks. Tags of different kinds have separate
 * stacks, so they may close in any order. Plain text takes the same path with no tag open.
 */
#include "engine/text/RichText.h"

#include <charconv>
#include <utility>

#include "engine/reflect/Codec.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr float kLargestSize = 500;
constexpr std::size_t kLongestTag = 24;

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"black", "#000000"}, {"blue", "#0000ff"},  {"brown", "#a52a2a"},  {"cyan", "#00ffff"},
    {"gray", "#808080"},  {"green", "#008000"}, {"orange", "#ffa500"}, {"purple", "#800080"},
    {"red", "#ff0000"},   {"white", "#ffffff"}, {"yellow", "#ffff00"}};

std::optional<Color> ParseTagColor(std::string_view text) {
  for (const auto& [name, digits] : kColorNames) {
    // A name is swapped for its digits and then passes the same check as a written colour.
    if (text == name) text = digits;
  }
  const bool isHex = (text.size() == 7 || text.size() == 9) && text.starts_with('#') &&
                     text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
  // Checked first, so that `ParseValue` only sees a # with six or eight hex digits.
  return isHex ? std::optional(ParseValue<Color>(text)) : std::nullopt;
}

/// The tags that are open at one point of a text.
class OpenTags {
 public:
  explicit OpenTags(float fontSize) : fontSize(fontSize) {}

  /// Takes what stands between the angle brackets; false when that is no tag.
  bool Take(std::string_view tag) {
    if (tag == "b") return Open(bold, std::optional(true));
    if (tag == "i") return Open(italic, std::optional(true));
    if (tag.starts_with("color=")) return Open(colors, ParseTagColor(ValueOf(tag)));
    if (tag.starts_with("size=")) return Open(sizes, ParseSize(ValueOf(tag)));
    if (tag == "/b") return Close(bold);
    if (tag == "/i") return Close(italic);
    if (tag == "/color") return Close(colors);
    if (tag == "/size") return Close(sizes);
    return false;
  }

  void Append(std::string_view run, std::vector<StyledCharacter>& characters) const {
    // The innermost open tag wins; once it closes, the value below it on the stack holds again.
    const float size = sizes.empty() ? fontSize : sizes.back();
    const auto color = colors.empty() ? std::nullopt : std::optional(colors.back());
    for (const char32_t code : DecodeUtf8(run)) {
      characters.push_back({code, size, color, !bold.empty(), !italic.empty()});
    }
  }

 private:
  static std::string_view ValueOf(std::string_view tag) { return tag.substr(tag.find('=') + 1); }

  static std::optional<float> ParseSize(std::string_view text) {
    float size = 0;
    const char* end = text.data() + text.size();
    // The number must use up the whole text, so "40px" is refused. Empty or out-of-range input
    // leaves `size` at 0 and is refused as well.
    const bool isSize = std::from_chars(text.data(), end, size).ptr == end && size > 0;
    return isSize ? std::optional(std::min(size, kLargestSize)) : std::nullopt;
  }

  template <class T>
  static bool Open(std::vector<T>& stack, std::optional<T> value) {
    // A value that could not be read opens nothing, and the false result makes the caller show the
    // tag as text.
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  template <class T>
  static bool Close(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
  }

  float fontSize;
  std::vector<bool> bold;
  std::vector<bool> italic;
  std::vector<float> sizes;
  std::vector<Color> colors;
};

}  // namespace

std::vector<StyledCharacter> ReadPlainText(std::string_view text, float fontSize) {
  std::vector<StyledCharacter> characters;
  OpenTags(fontSize).Append(text, characters);
  return characters;
}

std::vector<StyledCharacter> ReadRichText(std::string_view text, float fontSize) {
  std::vector<StyledCharacter> characters;
  OpenTags tags(fontSize);
  while (!text.empty()) {
    // The closing bracket is sought only within the first 24 bytes, which bounds the search at
    // each "<" however long the text is.
    const std::size_t close = text.starts_with('<') ? text.substr(0, kLongestTag).find('>') : text.npos;
    if (close != text.npos && tags.Take(text.substr(1, close - 1))) {
      text.remove_prefix(close + 1);
      continue;
    }
    // The search starts at 1, so a "<" that began no tag is shown as part of this run and the loop
    // always moves on. "a<x>b" gives the runs "a" and "<x>b". Cutting at an ASCII byte cannot
    // split a UTF-8 sequence.
    const std::string_view run = text.substr(0, text.find('<', 1));
    tags.Append(run, characters);
    text.remove_prefix(run.size());
  }
  return characters;
}

}  // namespace engine
