#pragma once

namespace DaxUtils {

/// A countdown that its owner advances each frame. The elapsed time runs on before and after a run.
class Timer {
 public:
  enum class State { Idle, Running, Finished };

  /// In place of a tick's length: this frame's.
  static constexpr float kFrameTime = -1;

  explicit Timer(float duration = 1, bool loop = false) : duration(duration), loop(loop) {}

  /// A run of no length lasts 0.01 s.
  void StartTimer(float seconds, bool repeat = false);
  /// A looping timer spends the tick after each finish on starting again.
  void Tick(float dt = kFrameTime);

  bool IsRunning() const { return state == State::Running; }
  bool IsFinshed() const { return state == State::Finished; }
  /// From 0 to 1.
  float progress() const;
  float LeftTime() const;

  State state = State::Idle;
  float duration;
  float ElapseTime = 0;
  bool loop;
  bool paused = false;
  /// True only after a tick that found it finished where the tick before had not.
  bool OnFinished = false;

 private:
  State lastState = State::Idle;  // as the previous tick left it
};

}  // namespace DaxUtils
