/*
 * Decides from two neighbouring characters alone whether a line may break between them, using sets
 * of punctuation and the start of the ideographic range.
 */
#include "engine/text/LineBreaking.h"

#include <string_view>

namespace engine {
namespace {

constexpr std::u32string_view kNeverFirst = U"，。、；：？！）】》〉」』〕］｝”’…—～·％℃,.;:?!)]}%~";
constexpr std::u32string_view kNeverLast = U"（【《〈「『〔［｛“‘￥¥$([{";
constexpr char32_t kFirstIdeographic = 0x2E80;
constexpr char32_t kIdeographicSpace = 0x3000;

bool IsAmong(std::u32string_view set, char32_t code) { return set.find(code) != set.npos; }

}  // namespace

// Control characters such as the line feed count as blank too.
bool IsBlank(char32_t code) { return code <= U' ' || code == kIdeographicSpace; }

bool CanBreakBetween(char32_t before, char32_t after) {
  // These bans come first because they also hold beside ideographs.
  if (IsBlank(after) || IsAmong(kNeverFirst, after) || IsAmong(kNeverLast, before)) return false;
  return IsBlank(before) || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

}  // namespace engine
