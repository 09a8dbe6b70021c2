/*
 * Moves a number towards its target by a share of the remaining gap each frame. Scroll starts at
 * once or books ActiveScroll for later, and the waiting and scrolling flags keep further requests
 * from starting a second roll. OnUpdate steps the value, has the subclass show it, and raises the
 * end event on arrival.
 */
#include "widgets/labels/RollingValue.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float kStepsPerSecond = 60;
constexpr float kArrivalGap = 0.001f;

}  // namespace

void RollingValue::Describe(Fields<RollingValue>& fields) {
  fields.Add("value", &RollingValue::value)
      .Add("targetValue", &RollingValue::mTargetValue)
      .Add("lerpValue", &RollingValue::lerpValue)
      .Add("playAtStart", &RollingValue::playAtStart)
      .Add("runWaitTimer", &RollingValue::runWaitTimer)
      .Add("scrollStartEvent", &RollingValue::scrollStartEvent, "never raised")
      .Add("scrollEndEvent", &RollingValue::scrollEndEvent)
      .Method("ScrollTo", &RollingValue::ScrollTo)
      .Method("Scroll", &RollingValue::Scroll)
      .Method("ActiveScroll", &RollingValue::ActiveScroll)
      .Method("Stop", &RollingValue::Stop);
}

void RollingValue::OnCreate() {
  if (!playAtStart) return;
  Show();
  Scroll();
}

void RollingValue::setTargetValue(float target) {
  mTargetValue = target;
  Scroll();
}

void RollingValue::Scroll() {
  if (isScrolling) return;
  if (runWaitTimer <= 0) return ActiveScroll();
  // The flag lets one call be booked at a time, however often Scroll is asked.
  if (!std::exchange(isDelayWait, true)) CallLater("ActiveScroll", runWaitTimer);
}

void RollingValue::ActiveScroll() {
  isScrolling = true;
  isDelayWait = false;
}

void RollingValue::Stop() {
  value = mTargetValue;
  // Without this, a roll still waiting would start after the stop.
  CancelCalls("ActiveScroll");
  isScrolling = isDelayWait = false;
  Show();
}

void RollingValue::OnUpdate() {
  if (!isScrolling) return;
  // With lerpValue 0.1, a frame of 1/60 s closes 0.1 of the gap and one of 1/30 s closes 0.2. The
  // clamp keeps a long frame from overshooting.
  const float share = Clamp01(Time().delta() * kStepsPerSecond * lerpValue);
  const float next = Lerp(value, mTargetValue, share);
  // From a few thousand on, the last steps are too small to change a float.
  const bool isStuck = share > 0 && next == value;
  const bool hasArrived = isStuck || std::abs(next - mTargetValue) <= kArrivalGap;
  // A last step within the gap may still round to the number below the target: 0.3446 yuan reads 0.34.
  value = hasArrived ? mTargetValue : next;
  Show();
  if (!hasArrived) return;
  scrollEndEvent.Invoke();
  isScrolling = false;
}
