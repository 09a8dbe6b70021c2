/*
 * Counts frame time up to endTime, raises the event, then stops or sets the next interval.
 * StartTimer resets the number of firings and sets the first interval, and OnUpdate does nothing
 * unless _isRunning is set. Stopping leaves curTime as it is, so a timer set running again goes on
 * from there.
 */
#include "widgets/timers/BhvTimer.h"

using namespace engine;

void BhvTimer::Describe(Fields<BhvTimer>& fields) {
  fields.Add("activeAtStart", &BhvTimer::activeAtStart)
      .Add("tid", &BhvTimer::tid)
      .Add("targetTime", &BhvTimer::targetTime)
      .Add("targetTimeRandom", &BhvTimer::targetTimeRandom)
      .Add("targetLoop", &BhvTimer::targetLoop)
      .Add("OnTimeEvents", &BhvTimer::OnTimeEvents)
      .Add("curTime", &BhvTimer::curTime, "a head start")
      .Method("StartTimer", static_cast<void (BhvTimer::*)()>(&BhvTimer::StartTimer))
      .Method("StopTimer", &BhvTimer::StopTimer)
      .Method("ResetTime", &BhvTimer::ResetTime);
}

void BhvTimer::OnCreate() {
  if (activeAtStart) StartTimer();
}

void BhvTimer::StartTimer() {
  loopTime = 0;
  endTime = targetTime;
  _isRunning = true;
}

void BhvTimer::StartTimer(float interval, int repeat, float timeRnd) {
  targetTime = interval;
  targetLoop = repeat;
  targetTimeRandom = timeRnd;
  StartTimer();
}

void BhvTimer::DelayStartTimer(float delay, float interval) {
  // Starting sets the interval and a single firing; stopping and clearing then hold the count at 0
  // until RunAfter sets it going. A delay of 2 and an interval of 3 fire after about 5 seconds.
  StartTimer(interval, 1, 0);
  StopTimer();
  ResetTime();
  StartRoutine(RunAfter(delay));
}

Routine BhvTimer::RunAfter(float delay) {
  co_await Seconds(delay);
  _isRunning = true;
}

void BhvTimer::OnUpdate() {
  if (!_isRunning) return;
  curTime += Time().delta();
  if (curTime < endTime - Clock::kTolerance) return;
  // Both counters are updated before the event, so a handler that calls StartTimer keeps its fresh
  // firing count of 0.
  curTime = 0;
  ++loopTime;
  OnTimeEvents.Invoke();
  if (targetLoop > 0 && loopTime >= targetLoop) return StopTimer();
  // With a targetTime of 2 and a spread of 0.5, the next interval lies between 1.5 and 2.5
  // seconds. Without a spread, no random number is drawn.
  endTime = targetTime + (targetTimeRandom == 0 ? 0 : Random().Real(-1, 1) * targetTimeRandom);
}
