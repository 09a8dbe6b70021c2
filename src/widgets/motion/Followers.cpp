/*
 * Ties an object to another one: BhvPin copies the position, while BhvCameraFollow closes in on an
 * offset point by a share of the gap in each frame. The camera moves only while `isFollow` is set
 * and the target exists. Look-at mode and the speed-up are temporary states, each ended by a
 * delayed call.
 */
#include "widgets/motion/Followers.h"

#include "widgets/motion/Heading.h"

using namespace engine;
using namespace Heading;

namespace {

constexpr float kSpeedUp = 5;

}  // namespace

void BhvPin::Describe(Fields<BhvPin>& fields) {
  fields.Add("target", &BhvPin::target).Method("Pin", &BhvPin::Pin).Method("UnPin", &BhvPin::UnPin);
}

void BhvPin::OnUpdate() {
  // Copies the position alone; rotation and scale stay the object's own.
  if (target) transform().setPosition(target->transform().position());
}

void BhvCameraFollow::Describe(Fields<BhvCameraFollow>& fields) {
  fields.Add("followAtStart", &BhvCameraFollow::followAtStart)
      .Add("pinOffset", &BhvCameraFollow::pinOffset)
      .Add("defaultRotation", &BhvCameraFollow::defaultRotation)
      .Add("followTarget", &BhvCameraFollow::followTarget)
      .Add("isLookAt", &BhvCameraFollow::isLookAt)
      .Add("followLerpSpeed", &BhvCameraFollow::followLerpSpeed)
      .Method("UnFollow", &BhvCameraFollow::UnFollow)
      .Method("ForceSetPostion", &BhvCameraFollow::ForceSetPostion)
      .Method("SetLookAtDelay", &BhvCameraFollow::SetLookAtDelay)
      .Method("SetLookAtDefault", &BhvCameraFollow::SetLookAtDefault)
      .Method("SetRotateSpeedUp", &BhvCameraFollow::SetRotateSpeedUp)
      .Method("SetRotateLerpDefault", &BhvCameraFollow::SetRotateLerpDefault);
}

void BhvCameraFollow::Follow(SceneObject& target, Vec3 offset) {
  followTarget = target;
  pinOffset = offset;
  isFollow = true;
}

// Setting `followTarget` afterwards isn't enough to resume, because `isFollow` is raised only by
// Follow and OnStart.
void BhvCameraFollow::UnFollow() {
  followTarget = nullptr;
  pinOffset = Vec3{0};
  isFollow = false;
}

void BhvCameraFollow::ForceSetPostion() {
  if (followTarget) transform().setPosition(FollowPoint());
}

void BhvCameraFollow::SetLookAtDelay(float time) {
  isLookAt = true;
  // The string matches the name under which Describe adds the method, so the two have to change
  // together.
  CallLater("SetLookAtDefault", time);
}

// The factor goes into the share that OnLateUpdate uses for position as well as angles, so the
// camera also catches up faster, not just turns faster.
void BhvCameraFollow::SetRotateSpeedUp(float time) {
  followLerpSpeedPlus = kSpeedUp;
  CallLater("SetRotateLerpDefault", time);
}

Vec3 BhvCameraFollow::FollowPoint() const {
  const Transform& target = followTarget->transform();
  // Only the yaw turns the offset, so a target that pitches or rolls doesn't swing the camera. An
  // offset of (0, 3, -5) behind a target with a yaw of 90 becomes (-5, 3, 0).
  return target.position() + About(kUp, target.eulerAngles().y) * pinOffset;
}

void BhvCameraFollow::OnLateUpdate() {
  if (!isFollow || !followTarget) return;
  const Transform& target = followTarget->transform();
  // At a speed of 2, a frame of 0.02 s closes 0.04 of the gap, or 0.2 while sped up. The clamp
  // makes a very long frame end on the goal instead of beyond it.
  const float share = Clamp01(followLerpSpeed * followLerpSpeedPlus * Time().delta());
  if (isLookAt) {
    // Turns at once, without the share, and from the position before this frame's move.
    Face(transform(), target.position() - transform().position());
  } else {
    const Vec3 aim{defaultRotation.x, YawOf(target.rotation() * kForward), defaultRotation.z};
    Vec3 angles = transform().eulerAngles();
    // Each angle takes the shorter way round, so passing from 350 to 10 doesn't spin the camera
    // backwards through 180.
    for (const int axis : {0, 1, 2}) angles[axis] = LerpAngle(angles[axis], aim[axis], share);
    transform().setEulerAngles(angles);
  }
  transform().setPosition(Lerp(transform().position(), FollowPoint(), share));
}
