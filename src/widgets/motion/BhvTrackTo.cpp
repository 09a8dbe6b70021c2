/*
 * Steers a missile at an object or at a fixed point, depending on which Track was called. OnUpdate
 * checks that the target is still there, lets Fly turn and move the missile, and then tests for a
 * hit. `targetPosition` keeps the last known place of a moving target, and both Fly and the hit
 * test work from it.
 */
#include "widgets/motion/BhvTrackTo.h"

#include "widgets/motion/Heading.h"

using namespace engine;

namespace {

constexpr float kHitRange = 0.5f;

}  // namespace

void BhvTrackTo::Describe(Fields<BhvTrackTo>& fields) {
  fields.Add("speed", &BhvTrackTo::speed)
      .Add("maxSpeed", &BhvTrackTo::maxSpeed)
      .Add("accel", &BhvTrackTo::accel)
      .Add("radian", &BhvTrackTo::radian)
      .Add("mode2d", &BhvTrackTo::mode2d)
      .Add("onHitTarget", &BhvTrackTo::onHitTarget)
      .Add("onCancelTarget", &BhvTrackTo::onCancelTarget)
      .Add("target", &BhvTrackTo::target)
      .Add("isTracking", &BhvTrackTo::isTracking)
      .Method("Track", static_cast<void (BhvTrackTo::*)(SceneObject&)>(&BhvTrackTo::Track))
      .Method("Stop", &BhvTrackTo::Stop);
}

void BhvTrackTo::Track(SceneObject& obj) {
  target = obj;
  isTargetFixed = false;
  isTracking = true;
}

void BhvTrackTo::Track(SceneObject& obj, float newSpeed, float newRadian) {
  speed = newSpeed;
  radian = newRadian;
  Track(obj);
}

void BhvTrackTo::Track(Vec3 position) {
  target = nullptr;
  targetPosition = position;
  // `isTargetFixed` tells OnUpdate that the missing target object is intended, or it would cancel
  // the flight at once.
  isTracking = isTargetFixed = true;
}

void BhvTrackTo::Stop() {
  target = nullptr;
  speed = 0;
  isTracking = false;
}

void BhvTrackTo::OnUpdate() {
  if (!isTracking) return;
  // A hidden target is dropped for good: showing it again doesn't resume the chase.
  if (target && !target->activeInHierarchy()) target = nullptr;
  if (!target && !isTargetFixed) {
    isTracking = false;
    onCancelTarget.Invoke();
  }
  Fly();
  if (glm::distance(transform().position(), targetPosition) > kHitRange) return;
  // Cleared before the event, so that a listener can call Track for the next target without having
  // it undone here.
  isTracking = false;
  onHitTarget.Invoke();
}

void BhvTrackTo::Fly() {
  using namespace Heading;
  if (target) targetPosition = target->transform().position();
  speed = std::min(speed + accel * Time().delta(), maxSpeed);

  const Vec3 way = targetPosition - transform().position();
  const float distance = glm::length(way);
  // With a `radian` of 1, a target 4 units away gets a quarter of the remaining turn in each
  // frame, and one within 1 unit gets the whole turn. The test keeps a distance of 0 out of the
  // division.
  const float share = distance > 0 ? Clamp01(radian / distance) : 0;
  const Quat rotation = transform().rotation();
  const Vec3 before = rotation * (mode2d ? kUp : kForward);
  // The third argument settles the turn when the target lies straight behind, where the two
  // directions define no axis of their own. In 2D that is the z axis of the object.
  const Vec3 heading = Between(before, way, rotation * (mode2d ? kForward : kUp), share) * before;
  if (mode2d) {
    // Built afresh from the world's up, so a heading in the xy plane gives a pure turn about z,
    // even when it points straight down.
    transform().setRotation(Between(kUp, heading, kForward));
  } else {
    Face(transform(), heading);
  }
  transform().setPosition(transform().position() + heading * speed * Time().delta());
}
