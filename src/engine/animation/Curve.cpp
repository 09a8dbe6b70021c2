/*
 * Turns keys written as text into the typed keys of curves and gradients. The text is first cut
 * into keys whose values stay strings, so that one parser serves numbers, colours and animation
 * tracks alike. `Curve` and `Gradient` then convert those values to their own types.
 */
#include "engine/animation/Curve.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Enum.h"

namespace engine {
namespace {

Keyframe<std::string> ParseKeyframe(std::string_view text, float evenTime) {
  const auto parts = SplitTrimmed(text, ':');
  if (parts.size() == 1) return {evenTime, std::string(text)};
  const auto ease = parts.size() == 2 ? Ease::Linear : ParseEnum<Ease>(parts[2]);
  if (!ease || parts.size() > 3) throw Error(Quoted(text) + " is not time:value or time:value:Ease");
  return {ParseValue<float>(parts[0]), std::string(parts[1]), *ease};
}

}  // namespace

std::vector<Keyframe<std::string>> ParseKeyframes(std::string_view text) {
  auto words = SplitTrimmed(text, ' ');
  std::erase(words, "");
  // Three words are 0.5 apart and land on 0, 0.5 and 1. A lone word has no gap to divide by and
  // lands on 0.
  const float spacing = words.size() > 1 ? 1 / static_cast<float>(words.size() - 1) : 0;
  std::vector<Keyframe<std::string>> keys;
  for (const auto word : words) keys.push_back(ParseKeyframe(word, spacing * static_cast<float>(keys.size())));
  // Equal times pass and make a jump: `Interpolate` steps past both keys at once, so it does not
  // divide by their zero distance.
  if (!std::ranges::is_sorted(keys, {}, &Keyframe<std::string>::time)) {
    throw Error("the keys of " + Quoted(text) + " are out of order");
  }
  return keys;
}

Curve Curve::Parse(std::string_view text) { return {ParseValues<float>(ParseKeyframes(text))}; }

Gradient Gradient::Parse(std::string_view text) {
  Gradient gradient{ParseValues<Color>(ParseKeyframes(text))};
  for (const auto& key : gradient.colorKeys) gradient.alphaKeys.push_back({key.time, key.value.a, key.ease});
  return gradient;
}

Color Gradient::At(float time) const {
  const Color color = colorKeys.empty() ? kWhite : Interpolate(colorKeys, time);
  return color.WithAlpha(alphaKeys.empty() ? 1 : Interpolate(alphaKeys, time));
}

}  // namespace engine
