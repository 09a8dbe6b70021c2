/*
 * Shakes an object by adding a random offset to its local position in each frame. Shake sets the
 * timer and the strength, and OnUpdate counts the time down, draws the jolt and, in decay mode,
 * lets Decay weaken the next one.
 */
#include "widgets/motion/BhvShake.h"

using namespace engine;

namespace {

constexpr float kFaintest = 0.01f;
constexpr float kDampingsPerSecond = 60;

}  // namespace

void BhvShake::Describe(Fields<BhvShake>& fields) {
  fields.Add("moveingMode", &BhvShake::moveingMode)
      .Add("decayMode", &BhvShake::decayMode)
      .Add("damping", &BhvShake::damping)
      .Add("shakeTime", &BhvShake::shakeTime)
      .Add("intensity", &BhvShake::intensity)
      .Method("OnEventShake", &BhvShake::OnEventShake);
}

void BhvShake::Shake(float time, float intensityScale) {
  // Only a shake that starts from rest records the place to return to. One that interrupts another
  // would record a jolted position, and the object would creep away.
  if (!std::exchange(mIsShaking, true)) _originPos = transform().localPosition();
  _timer = time > 0 ? time : shakeTime;
  _intensity = intensity * intensityScale;
}

void BhvShake::OnUpdate() {
  if (!mIsShaking) return;
  _timer -= Time().delta();
  mIsShaking = _timer > 0;
  if (!mIsShaking && !moveingMode) return Settle();

  // Not the cosmetic chance: a shake moves the bodies below the object.
  const Vec3 jolt = Vec3{Random().Real(-1, 1), Random().Real(-1, 1), Random().Real(-1, 1)} * _intensity;
  if (decayMode && !Decay()) return Settle();
  transform().setLocalPosition((moveingMode ? transform().localPosition() : _originPos) + jolt);
}

bool BhvShake::Decay() {
  // With a damping of 0.01, a frame of 1/60 s keeps 0.99 of the strength and one of 1/30 s keeps
  // 0.98.
  const float kept = 1 - damping * kDampingsPerSecond * Time().delta();
  // Multiplying alone would never reach 0, so an axis at or below `kFaintest` is cut off.
  for (const int axis : {0, 1, 2}) _intensity[axis] = _intensity[axis] > kFaintest ? _intensity[axis] * kept : 0;
  return std::max({_intensity.x, _intensity.y, _intensity.z}) >= kFaintest;
}

void BhvShake::Settle() {
  mIsShaking = false;
  transform().setLocalPosition(_originPos);
}
