/*
 * Turns the text of particle settings into values and draws numbers or colours from them. For
 * numbers and colours, ".." marks a range or blend, and text without it is read as keyframes. The
 * mode left by parsing decides what Draw does.
 */
#include "engine/particles/ParticleValues.h"

#include "engine/core/Error.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

constexpr std::string_view kRangeMark = "..";

}  // namespace

StartValue StartValue::Parse(std::string_view text) {
  if (const std::size_t mark = text.find(kRangeMark); mark != text.npos) {
    const float one = ParseValue<float>(text.substr(0, mark));
    const float other = ParseValue<float>(text.substr(mark + kRangeMark.size()));
    // Either order will do: "0.6..0.3" gives min 0.3 and max 0.6.
    return {std::min(one, other), std::max(one, other)};
  }
  StartValue value;
  value.curve = Curve::Parse(text);
  // A single key is no curve, so the text is read again as a plain number, which converts to a
  // Constant value.
  if (value.curve.keys.size() <= 1) return ParseValue<float>(text);
  value.mode = Mode::Curve;
  return value;
}

float StartValue::Draw(float progress) const {
  if (mode == Mode::Constant) return max;
  return mode == Mode::Curve ? curve.At(progress) : CosmeticRandom().Real(min, max);
}

StartColor StartColor::Parse(std::string_view text) {
  StartColor start;
  if (const std::size_t mark = text.find(kRangeMark); mark != text.npos) {
    start.mode = Mode::Between;
    start.colors = {ParseValue<Color>(text.substr(0, mark)), ParseValue<Color>(text.substr(mark + kRangeMark.size()))};
    return start;
  }
  // Drops the constructor's default white, which could otherwise be drawn too.
  start.colors.clear();
  for (const auto& key : ParseValues<Color>(ParseKeyframes(text))) start.colors.push_back(key.value);
  if (start.colors.empty()) throw Error("a colour is missing");
  return start;
}

Color StartColor::Draw() const {
  if (mode == Mode::Between) return Lerp(colors.front(), colors.back(), CosmeticRandom().Real());
  return colors[CosmeticRandom().Int(0, static_cast<int>(colors.size()))];
}

Bursts Bursts::Parse(std::string_view text) { return {ParseValues<int>(ParseKeyframes(text))}; }

}  // namespace engine
