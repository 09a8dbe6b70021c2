/*
 * Plays one of five feedback tweens on its own object. `Begin` picks and builds the tween, and
 * `RunTween` gives it the object as id, by which `OnDisable` finds and kills it. Nothing is
 * started while `isTween` holds.
 */
#include "widgets/animation/PresetTween.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

using namespace engine;

namespace {

// At a power of 1.
constexpr float kSwell = 0.1f;
constexpr float kSwingDegrees = 30;

// Three steps of this share fill 99 hundredths of the duration.
constexpr float kJellyStep = 0.33f;  // of the duration

}  // namespace

void PresetTween::Describe(Fields<PresetTween>& fields) {
  fields.Add("duration", &PresetTween::duration)
      .Add("power", &PresetTween::power)
      .Add("type", &PresetTween::tweenType)
      .Method("RunTween", &PresetTween::RunTween);
}

void PresetTween::RunTween() {
  if (!isTween()) playing = Begin().Id(object());
}

void PresetTween::OnDisable() { tween::Kill(object()); }

Tween PresetTween::Begin() {
  const float swell = kSwell * power;
  switch (tweenType) {
    case TweenType::PunchRotate: return tween::PunchRotation(object(), {0, 0, kSwingDegrees * power}, duration);
    case TweenType::FadeInOut: return FadeThrough(Clamp01(1 - power), 1);
    case TweenType::FadeWave:
      // The scale must be 0 before the sequence is built around it, so that the object grows from
      // nothing while the fades run.
      transform().setLocalScale(0);
      return FadeThrough(1, 0).Insert(0, tween::Scale(object(), 1 + power, duration));
    case TweenType::JellyBounce: {
      const TweenSequence wobble = tween::Sequence(*this);
      // With a power of 2 `swell` is 0.2, so the poses are 1.2 by 0.8, 0.8 by 1.1, then 1.
      for (const Vec3 pose : {Vec3{1 + swell, 1 - swell, 1}, Vec3{1 - swell, 1 + swell / 2, 1}, Vec3{1}}) {
        wobble.Append(tween::Scale(object(), pose, duration * kJellyStep));
      }
      return wobble;
    }
    // Leaves the switch for the punch below, which also serves a value outside the enum.
    case TweenType::PunchScale: break;
  }
  // FadeWave or a tween killed halfway may have left another scale, and the punch swings about the
  // one it finds.
  transform().setLocalScale(_scale);
  return tween::PunchScale(object(), Vec3{swell}, duration);
}

TweenSequence PresetTween::FadeThrough(float halfWay, float atEnd) {
  const TweenSequence fades = tween::Sequence(*this);
  if (auto* graphic = object().Get<Graphic>()) {
    // Each fade gets half the duration: FadeInOut at a power of 0.4 is at alpha 0.6 halfway and at
    // 1 in the end.
    for (const float alpha : {halfWay, atEnd}) fades.Append(tween::Fade(*graphic, alpha, duration / 2));
  }
  return fades;
}
