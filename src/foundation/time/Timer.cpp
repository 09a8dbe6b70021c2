#include "foundation/time/Timer.h"

#include "engine/core/Runtime.h"

namespace DaxUtils {
namespace {

constexpr float kShortestRun = 0.01f;

}  // namespace

void Timer::StartTimer(float seconds, bool repeat) {
  *this = Timer(seconds > 0 ? seconds : kShortestRun, repeat);
  state = State::Running;
}

void Timer::Tick(float dt) {
  if (paused) return;
  ElapseTime += dt == kFrameTime ? engine::Time().delta() : dt;
  OnFinished = IsRunning() && ElapseTime >= duration;
  if (OnFinished) {
    state = State::Finished;
  } else if (IsFinshed() && loop) {
    ElapseTime = 0;
    state = State::Running;
  }
}

float Timer::progress() const { return duration > 0 ? engine::Clamp01(ElapseTime / duration) : 1; }

float Timer::LeftTime() const { return std::max(duration - ElapseTime, 0.0f); }

}  // namespace DaxUtils
