/*
 * Builds rotations from axes and directions for the other motion code. Between finds an axis and
 * an angle and passes them to About; Face splits a direction into pitch and yaw.
 */
#include "widgets/motion/Heading.h"

#include <cmath>

using namespace engine;

namespace Heading {

Quat About(Vec3 axis, float degrees) {
  axis = Normalized(axis);
  // An axis of no length can't give a unit quaternion.
  return axis == Vec3{0} ? kNoRotation : glm::angleAxis(glm::radians(degrees), axis);
}

Quat Between(Vec3 from, Vec3 to, Vec3 spareAxis, float share) {
  from = Normalized(from);
  to = Normalized(to);
  if (from == Vec3{0} || to == Vec3{0}) return kNoRotation;
  const Vec3 axis = glm::cross(from, to);
  // This stays accurate near 0 and 180 degrees, where an arccosine of the dot product loses
  // precision.
  const float degrees = glm::degrees(std::atan2(glm::length(axis), glm::dot(from, to)));
  // Equal directions also end up with `spareAxis`, but their angle is 0.
  return About(Normalized(axis) == Vec3{0} ? spareAxis : axis, degrees * share);
}

float YawOf(Vec3 direction) {
  const Vec2 ground = Normalized(Vec2{direction.x, direction.z});
  return glm::degrees(std::atan2(ground.x, ground.y));
}

void Face(Transform& transform, Vec3 direction) {
  if (Normalized(direction) == Vec3{0}) return;
  // Looking up is a negative pitch: straight up gives -90.
  const float pitch = glm::degrees(std::atan2(-direction.y, std::hypot(direction.x, direction.z)));
  transform.setEulerAngles({pitch, YawOf(direction), 0});
}

float LerpAngle(float from, float to, float share) { return from + DeltaAngle(from, to) * share; }

}  // namespace Heading
