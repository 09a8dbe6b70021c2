/*
 * Converts between Euler angles in degrees and quaternions, with one wrapping helper that both
 * ToEuler and DeltaAngle use.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace engine {
namespace {

float WrapDegrees(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  return wrapped > 359.9995f ? 0 : wrapped;  // a rounding error below zero is zero, not a full turn
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
  const Vec3 angle = glm::radians(degrees);
  const Quat roll{std::cos(angle.z / 2), 0, 0, std::sin(angle.z / 2)};
  if (angle.x == 0 && angle.y == 0) return roll;
  return glm::angleAxis(angle.y, Vec3{0, 1, 0}) * glm::angleAxis(angle.x, Vec3{1, 0, 0}) * roll;
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float sinX = -m[2][1];
  // With x at 90 or -90 degrees, y and z turn about the same axis, so the whole turn goes to y and
  // z reads 0. This branch also keeps asin from a sine rounded past 1.
  const bool isGimbalLocked = std::abs(sinX) > 0.999999f;
  const Vec3 angle =
      glm::degrees(isGimbalLocked ? Vec3{std::copysign(kPi / 2, sinX), std::atan2(-m[0][2], m[0][0]), 0}
                                  : Vec3{std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])});
  return {WrapDegrees(angle.x), WrapDegrees(angle.y), WrapDegrees(angle.z)};
}

float DeltaAngle(float from, float to) {
  // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
  const float turn = WrapDegrees(to - from);
  return turn > 180 ? turn - 360 : turn;
}

}  // namespace engine
