/*
 * Maps a share of the time to a share of the way. Each family has one ease-in function, from which
 * Eased derives the out and in-out forms by mirroring. Family and form come from arithmetic on the
 * enum value, so both enums here must keep the order of the members of Ease.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {
namespace {

enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Form { In, Out, InOut };

constexpr int kFormCount = 3;

float Back(float t, Form form) {
  // Each overshoots by a tenth of the whole way.
  const float overshoot = form == Form::InOut ? 2.5949095f : 1.70158f;
  return t * t * ((overshoot + 1) * t - overshoot);
}

float Elastic(float t, Form form) {
  const float period = form == Form::InOut ? 0.45f : 0.3f;
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / period);
}

/// Arcs under one gravity, each half as long as the next; the last is cut at its top.
float Bounce(float t) {
  constexpr float kHalfArcs = 2.75f;
  float top = kHalfArcs;
  float halfWidth = 1;
  // Steps back arc by arc from the last. At t = 0.5 the position 1.375 lies before 1.75, so the
  // top moves to 1.25 and the half width to 0.5: the result is 0.25 - 0.0156 = 0.234.
  while (t * kHalfArcs < top - halfWidth && halfWidth > 0.125f) {
    top -= halfWidth * 1.5f;
    halfWidth /= 2;
  }
  const float fromTop = t * kHalfArcs - top;
  return halfWidth * halfWidth - fromTop * fromTop;
}

float EaseIn(Family family, Form form, float t) {
  switch (family) {
    case Family::Sine: return 1 - std::cos(t * kPi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Elastic: return Elastic(t, form);
    case Family::Back: return Back(t, form);
    case Family::Bounce: return Bounce(t);
  }
  return t;
}

}  // namespace

float Eased(Ease ease, float time) {
  // Expo gives 2^-10 at 0, not 0, so the ends are answered without the curve.
  if (ease == Ease::Linear || time <= 0 || time >= 1) return Clamp01(time);
  // InOutCubic is 9 and InSine 1, so the index is 8: 8 / 3 = 2 is Cubic, 8 % 3 = 2 is InOut.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const Family family{index / kFormCount};
  const Form form{index % kFormCount};
  if (form == Form::In) return EaseIn(family, form, time);
  if (form == Form::Out) return 1 - EaseIn(family, form, 1 - time);
  return time < 0.5f ? EaseIn(family, form, 2 * time) / 2 : 1 - EaseIn(family, form, 2 - 2 * time) / 2;
}

}  // namespace engine
