/*
 * Turns objects in four ways: about their own or the world's axes, about the world's y axis alone,
 * round a pivot, or back into limits. The spinning ones scale degrees a second by the frame time
 * in OnUpdate. BhvAngleClamp works in OnLateUpdate, so it corrects what they did in the same
 * frame.
 */
#include "widgets/motion/Rotators.h"

#include <cmath>

#include "widgets/motion/Heading.h"

using namespace engine;

void BhvRotate::Describe(Fields<BhvRotate>& fields) {
  fields.Add("angle", &BhvRotate::angle).Add("space", &BhvRotate::space);
}

void BhvRotate::OnUpdate() {
  // Normalised, or the rounding of many small turns would add up to a change of size.
  const Quat turn = FromEuler(angle * Time().delta());
  // The order of the factors picks the axes: with the turn on the right it is about the object's
  // own axes, on the left about the world's.
  if (space == Space::Self) return transform().setLocalRotation(glm::normalize(transform().localRotation() * turn));
  transform().setRotation(glm::normalize(turn * transform().rotation()));
}

void BhvRotateAlone::Describe(Fields<BhvRotateAlone>& fields) { fields.Add("speed", &BhvRotateAlone::speed); }

void BhvRotateAlone::OnUpdate() {
  // The remainder keeps the angle small, so that precision doesn't fade in a long run: 350 plus 15
  // becomes 5. The angles come from OnEnable and overwrite turns made by others since.
  angles.y = std::fmod(angles.y + speed * Time().delta(), 360.0f);
  transform().setEulerAngles(angles);
}

void BhvRotateAround::Describe(Fields<BhvRotateAround>& fields) {
  fields.Add("pivot", &BhvRotateAround::pivot)
      .Add("rotateAxis", &BhvRotateAround::rotateAxis)
      .Add("speed", &BhvRotateAround::speed);
}

void BhvRotateAround::OnUpdate() {
  if (!pivot) return;
  // The default axis of no length gives no turn, so the object stays put until `rotateAxis` is
  // set.
  const Quat turn = Heading::About(rotateAxis, speed * Time().delta());
  const Vec3 center = pivot->transform().position();
  // The offset is measured anew in each frame, so a pivot that moves changes the radius and
  // doesn't carry the object along.
  transform().setPosition(center + turn * (transform().position() - center));
  transform().setRotation(glm::normalize(turn * transform().rotation()));
}

void BhvAngleClamp::ClampData::Describe(Fields<ClampData>& fields) {
  fields.Add("enable", &ClampData::enable)
      .Add("axis", &ClampData::axis)
      .Add("clampStart", &ClampData::clampStart)
      .Add("clampEnd", &ClampData::clampEnd);
}

void BhvAngleClamp::Describe(Fields<BhvAngleClamp>& fields) { fields.Add("clampData", &BhvAngleClamp::clampData); }

void BhvAngleClamp::OnLateUpdate() {
  Vec3 angles = transform().localEulerAngles();
  for (const ClampData& limit : clampData) {
    float& angle = limit.axis == ClampAxis::X ? angles.x : limit.axis == ClampAxis::Y ? angles.y : angles.z;
    // An angle of 350 is wrapped to -10, and limits of -5 and 30 then make it -5. Unwrapped, it
    // would have been cut to 30.
    angle = std::max(std::min(WrapAngle(angle), limit.clampEnd), limit.clampStart);
  }
  transform().setLocalEulerAngles(angles);
}
