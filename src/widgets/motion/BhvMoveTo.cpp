/*
 * Steers an object to a destination that MoveToObject, MoveTo or the described fields set. While
 * it runs, OnUpdate refreshes the destination from the target object, adjusts the speed, reports
 * arrival and takes one step.
 */
#include "widgets/motion/BhvMoveTo.h"

#include "widgets/motion/Heading.h"

using namespace engine;

void BhvMoveTo::Describe(Fields<BhvMoveTo>& fields) {
  fields.Add("targetObject", &BhvMoveTo::targetObject)
      .Add("targetPos", &BhvMoveTo::targetPos)
      .Add("activeAtStart", &BhvMoveTo::activeAtStart)
      .Add("speed", &BhvMoveTo::speed)
      .Add("speedMax", &BhvMoveTo::speedMax)
      .Add("acceleration", &BhvMoveTo::acceleration)
      .Add("isRotateToTarget", &BhvMoveTo::isRotateToTarget)
      .Add("closeLimitRange", &BhvMoveTo::closeLimitRange)
      .Add("followForever", &BhvMoveTo::followForever)
      .Add("onFinishEvents", &BhvMoveTo::onFinishEvents)
      .Method("MoveToObject", &BhvMoveTo::MoveToObject)
      .Method("MoveTo", &BhvMoveTo::MoveTo)
      .Method("Stop", &BhvMoveTo::Stop);
}

void BhvMoveTo::setSpeed(float newSpeed, float newSpeedMax, float accel) {
  speed = newSpeed;
  speedMax = newSpeedMax;
  acceleration = accel;
}

void BhvMoveTo::MoveToObject(SceneObject& obj) {
  targetObject = obj;
  _isRunning = true;
}

void BhvMoveTo::MoveTo(Vec3 position) {
  // A target left in place would overwrite `targetPos` in the next OnUpdate.
  targetObject = nullptr;
  targetPos = position;
  _isRunning = true;
}

void BhvMoveTo::OnUpdate() {
  if (!_isRunning) return;
  if (targetObject) targetPos = targetObject->transform().position();
  // Negative acceleration brakes to a standstill at 0 and doesn't reverse the motion.
  speed = std::max(0.0f, std::min(speed + acceleration * Time().delta(), speedMax));
  if (glm::distance(transform().position(), targetPos) < closeLimitRange) {
    // Cleared before the event, so that a listener that calls MoveTo or MoveToObject sets it again
    // and the new trip goes on.
    _isRunning = followForever;
    OnComplete();
  }

  const float step = speed * Time().delta();
  if (step == 0) return;
  // Only now: a listener may have sent it on, and the distance to the old target would take it there in one jump.
  const Vec3 way = targetPos - transform().position();
  // Lands exactly on the target once the step covers the rest: with 0.05 to go and a step of 0.1
  // it would otherwise overshoot and swing back.
  transform().setPosition(glm::length(way) <= step ? targetPos : transform().position() + Normalized(way) * step);
  if (isRotateToTarget) Heading::Face(transform(), targetPos - transform().position());
}
