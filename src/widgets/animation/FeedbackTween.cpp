/*
 * Builds one of five tweens and keeps its handle in `running`, which blocks another start until it
 * has ended. `RunTween` takes the target and the id from the virtual `animated` and `tweenId`, and
 * PunchScale its strength from `punchSize`, so a subclass can change these without touching the
 * builders.
 */
#include "widgets/animation/FeedbackTween.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

using namespace engine;

namespace {

constexpr float kPunchDegrees = 30;
constexpr float kJellySquash = 0.1f;
constexpr float kJellyStepShare = 0.33f;

}  // namespace

void FeedbackTween::Describe(Fields<FeedbackTween>& fields) {
  fields.Add("duration", &FeedbackTween::duration)
      .Add("power", &FeedbackTween::power)
      .Add("type", &FeedbackTween::tweenType)
      .Method("RunTween", &FeedbackTween::RunTween);
}

void FeedbackTween::RunTween() {
  if (!isTween()) running = Start(animated()).Id(tweenId());
}

// This matches the default `tweenId`; a tween that a subclass gives another id is not ended here.
void FeedbackTween::OnDisable() { tween::Kill(object()); }

Tween FeedbackTween::Start(SceneObject& target) const {
  switch (tweenType) {
    case TweenType::PunchScale: return Punch(target, punchSize());
    case TweenType::PunchRotate: return tween::PunchRotation(target, {0, 0, kPunchDegrees * power}, duration);
    // A power of 0.3 dips the alpha to 0.7 and returns it to 1. The clamp keeps a power above 1
    // from asking for a negative alpha.
    case TweenType::FadeInOut: return FadeThrough(target, Clamp01(1 - power), 1);
    case TweenType::FadeWave:
      target.transform().setLocalScale(0);
      // Inserted at time 0, the growth runs beside both fades instead of after them. At a power of
      // 1 the target ends at scale 2 with its graphic at alpha 0.
      return FadeThrough(target, 1, 0).Insert(0, tween::Scale(target, 1 + power, duration));
    case TweenType::JellyBounce: return Jelly(target);
  }
  // Each enumerator returns above, so only a value outside the enum gets here.
  return Punch(target, kGentlePunch);
}

Tween FeedbackTween::Punch(SceneObject& target, float size) const {
  // FadeWave leaves the target at another scale, so a punch first restores the one stored by
  // `OnStart`.
  target.transform().setLocalScale(_scale);
  return tween::PunchScale(target, Vec3{size * power}, duration);
}

TweenSequence FeedbackTween::FadeThrough(SceneObject& target, float halfWay, float end) const {
  const TweenSequence sequence = tween::Sequence(target);
  Graphic* graphic = target.Get<Graphic>();
  // Without a graphic the sequence stays empty, and FadeWave still adds its growth to it.
  if (!graphic) return sequence;
  return sequence.Append(tween::Fade(*graphic, halfWay, duration / 2)).Append(tween::Fade(*graphic, end, duration / 2));
}

Tween FeedbackTween::Jelly(SceneObject& target) const {
  // At a power of 1 the shapes are 1.1 by 0.9, 0.9 by 1.05, then 1. With a duration of 0.3 each
  // step takes 0.099 seconds.
  const float squash = kJellySquash * power;
  const TweenSequence sequence = tween::Sequence(target);
  for (const Vec3 shape : {Vec3{1 + squash, 1 - squash, 1}, Vec3{1 - squash, 1 + squash / 2, 1}, Vec3{1}}) {
    sequence.Append(tween::Scale(target, shape, kJellyStepShare * duration));
  }
  return sequence;
}
