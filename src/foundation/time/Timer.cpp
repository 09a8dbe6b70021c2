/*
 * Advances a small state machine from Running to Finished, and back to Running when looping.
 */
#include "foundation/time/Timer.h"

#include "engine/core/Runtime.h"

namespace DaxUtils {
namespace {

constexpr float kShortestRun = 0.01f;

}  // namespace

void Timer::StartTimer(float seconds, bool repeat) {
  // Keeps the duration of a started run above zero, so a looping timer that restarts at 0 cannot
  // finish in that same tick.
  duration = seconds > 0 ? seconds : kShortestRun;
  loop = repeat;
  ElapseTime = 0;
  paused = OnFinished = false;
  state = State::Running;
}

void Timer::Tick(float dt) {
  if (paused) return;
  ElapseTime += dt == kFrameTime ? engine::Time().delta() : dt;
  // Looks at the state the previous tick left. With a duration of 1, the tick that reaches 1
  // reports OnFinished, and the next one sets the time back to 0 and drops its own dt.
  if (IsFinshed() && loop) {
    ElapseTime = 0;
    state = State::Running;
  }
  if (IsRunning() && ElapseTime >= duration) state = State::Finished;
  OnFinished = IsFinshed() && state != lastState;
  lastState = state;
}

float Timer::progress() const { return duration > 0 ? engine::Clamp01(ElapseTime / duration) : 1; }

float Timer::LeftTime() const { return std::max(duration - ElapseTime, 0.0f); }

}  // namespace DaxUtils
