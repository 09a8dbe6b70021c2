#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/reflect/Codec.h"
#include "engine/tween/Ease.h"

namespace engine {

/// A value at a time, and the ease by which it is reached from the key before.
template <class T>
struct Keyframe {
  float time = 0;
  T value{};
  Ease ease = Ease::Linear;
};

/// Reads keys divided by spaces, each `time:value` or `time:value:Ease`. Bare values are spread evenly from time 0 to
/// 1. Throws Error for a bad time or ease, and for keys out of order.
std::vector<Keyframe<std::string>> ParseKeyframes(std::string_view text);

/// The same keys with their values read as a template would. Throws Error.
template <class T>
std::vector<Keyframe<T>> ParseValues(const std::vector<Keyframe<std::string>>& texts) {
  std::vector<Keyframe<T>> keys;
  for (const auto& key : texts) keys.push_back({key.time, ParseValue<T>(key.value), key.ease});
  return keys;
}

/// The value between the keys, of which there is at least one; the first and the last hold beyond the ends.
template <class T>
T Interpolate(const std::vector<Keyframe<T>>& keys, float time) {
  auto next = keys.begin();
  while (next != keys.end() && next->time <= time) ++next;
  if (next == keys.begin()) return next->value;
  const Keyframe<T>& last = next[-1];
  if (next == keys.end()) return last.value;
  return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

/// A number over time: "1 0", or "0:0 0.2:1:OutBack 1:0". Without keys it is 1.
struct Curve {
  static Curve Parse(std::string_view text);

  float At(float time) const { return keys.empty() ? 1 : Interpolate(keys, time); }

  std::vector<Keyframe<float>> keys;
};

/// A colour over time: "#ffffff #ff880000", or "0:#ffffff00 0.1:#ffffff 1:#ffffff00". Without keys it is white.
/// Colour and alpha have keys of their own, so that an effect can be dyed and still fade as it did.
struct Gradient {
  static Gradient Parse(std::string_view text);

  Color At(float time) const;
  bool empty() const { return colorKeys.empty() && alphaKeys.empty(); }

  std::vector<Keyframe<Color>> colorKeys;  ///< their alpha is not used
  std::vector<Keyframe<float>> alphaKeys;
};

}  // namespace engine
