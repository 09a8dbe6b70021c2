/*
 * Takes images from the pool one by one and flies each to the target. The Emit overloads store the
 * end points and start EmitInTurn; Launch then builds the sequence of spring, pause, flight and
 * shrink, and Land returns the image to the pool. The end points are members read at each launch,
 * so a new burst also redirects images of an earlier one that are still to be launched.
 */
#include "widgets/animation/UIImageFlyTo.h"

#include <cmath>

#include "engine/tween/Tween.h"
#include "foundation/pools/BhvEasyPool.h"

using namespace engine;

namespace {

constexpr float kSpringTime = 0.3f;
constexpr float kSpringTimeSpread = 0.2f;
constexpr float kShrinkTime = 0.3f;
constexpr int kJumpHeight = 300;

}  // namespace

void UIImageFlyTo::Describe(Fields<UIImageFlyTo>& fields) {
  fields.Add("targetObject", &UIImageFlyTo::targetObject)
      .Add("emitCount", &UIImageFlyTo::emitCount)
      .Add("emitTime", &UIImageFlyTo::emitTime)
      .Add("duration", &UIImageFlyTo::duration)
      .Add("moveDelayTime", &UIImageFlyTo::moveDelayTime)
      .Add("radiusMin", &UIImageFlyTo::radiusMin)
      .Add("radiusMax", &UIImageFlyTo::radiusMax)
      .Add("burstMode", &UIImageFlyTo::burstMode, "has no effect")
      .Add("spawnType", &UIImageFlyTo::spawnType)
      .Add("moveType", &UIImageFlyTo::moveType);
}

void UIImageFlyTo::OnCreate() { bhvEasyPool = object().Get<BhvEasyPool>(); }

void UIImageFlyTo::Emit(int count, float seconds) {
  startPosition = transform().position();
  Emit(targetObject ? targetObject->transform().position() : Vec3{0}, count, seconds);
}

void UIImageFlyTo::Emit(Vec3 endPos, int count, float seconds) {
  if (!isActiveAndEnabled()) return;
  targetPosition = endPos;
  StartRoutine(EmitInTurn(count == 0 ? emitCount : count, seconds == 0 ? duration : seconds));
}

void UIImageFlyTo::Emit(Vec3 startPos, Vec3 endPos, int count, float seconds, EmitCallback callback) {
  if (!isActiveAndEnabled()) return;
  onParticleEmit = std::move(callback);
  startPosition = startPos;
  emitCount = count;
  duration = seconds;
  Emit(endPos, count, seconds);
}

Routine UIImageFlyTo::EmitInTurn(int count, float seconds) {
  for (int i = 0; i < count; ++i) {
    SceneObject* image = bhvEasyPool ? bhvEasyPool->Get() : nullptr;
    // Without a pool, or when it gives no image, the rest of the burst is dropped.
    if (!image) co_return;
    image->transform().setPosition(startPosition);
    onParticleEmit(*image, i, count);
    // The scale is read after the callback, so a size set there is kept, and before it is zeroed
    // below. The share is i / count: image 5 of 10 has 0.5, and the last stays below 1, so a full
    // circle has no doubled point.
    const Flight flight{image, image->transform().localScale(), static_cast<float>(i) / static_cast<float>(count),
                        seconds};
    image->transform().setLocalScale(0);
    image->SetAsLastSibling();

    if (emitTime > 0) co_await Seconds(emitTime);
    Launch(flight);
  }
}

void UIImageFlyTo::Launch(const Flight& flight) {
  // Checked again, since EmitInTurn may have waited after taking the image.
  if (!flight.image) return;
  SceneObject& image = *flight.image;
  const TweenSequence sequence = tween::Sequence(image);
  SpringOut(flight, sequence);

  const auto height = static_cast<float>(CosmeticRandom().Int(-kJumpHeight, kJumpHeight));
  // The shrink is placed at a fixed time, whatever the spring's random length: with a pause of 0.3
  // and a flight of 1 second it starts at 1.6.
  sequence.AppendInterval(moveDelayTime)
      .Append(moveType == MoveType::JumpTo ? tween::Jump(image, targetPosition, height, 1, flight.seconds)
                                           : tween::Move(image, targetPosition, flight.seconds))
      .Insert(kSpringTime + moveDelayTime + flight.seconds, tween::Scale(image, 0, kShrinkTime))
      .OnComplete({this, [this, flight] { Land(flight); }});
}

void UIImageFlyTo::SpringOut(const Flight& flight, TweenSequence sequence) const {
  SceneObject& image = *flight.image;
  const float radius = CosmeticRandom().Real(radiusMin, radiusMax);
  const float seconds = kSpringTime + CosmeticRandom().Real(-kSpringTimeSpread, kSpringTimeSpread);
  // The share picks the angle: 0.25 of a full circle lies straight above the start, and 0.5 of a
  // quarter circle lies at 45 degrees.
  const auto pointOn = [&](float arc) {
    return startPosition + radius * Vec3{std::cos(arc * flight.share), std::sin(arc * flight.share), 0};
  };

  if (spawnType == SpawnType::Explode) {
    // This tween stays outside the sequence, so the image grows while it moves.
    tween::Scale(image, flight.scale, seconds).Ease(Ease::OutBack);
    sequence.Append(tween::Move(image, pointOn(2 * kPi), seconds));
  } else if (spawnType == SpawnType::Drop) {
    tween::Scale(image, 1, seconds).Ease(Ease::OutBack);
    sequence.Append(tween::Jump(image, pointOn(kPi / 2), kJumpHeight, 1, seconds).Ease(Ease::OutBounce));
  } else {
    // Nothing grows the image here, so the scale that EmitInTurn zeroed is put back at once.
    image.transform().setLocalScale(flight.scale);
  }
}

void UIImageFlyTo::Land(const Flight& flight) {
  // Tweens go first, so that none writes the scale after it is restored. The restored scale
  // matters because the next burst reads it from the pooled image.
  tween::Kill(*flight.image);
  flight.image->transform().setLocalScale(flight.scale);
  if (bhvEasyPool) bhvEasyPool->Put(flight.image);
}
