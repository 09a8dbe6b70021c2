#pragma once

#include "engine/scene/Behaviour.h"

/// A number that rolls towards its target, ever more slowly. A subclass shows it.
class RollingValue : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<RollingValue>& fields);

  float targetValue() const { return mTargetValue; }
  /// Rolls there; a roll that is running just changes its aim.
  void setTargetValue(float target);
  void ScrollTo(float target) { setTargetValue(target); }
  /// Starts a roll, after `runWaitTimer`, unless one is running or waiting.
  void Scroll();
  /// Starts a roll at once.
  void ActiveScroll();
  /// Jumps to the target, with no event.
  void Stop();

  /// The share of the gap that is closed in 1/60 s.
  float lerpValue = 0.1f;
  bool playAtStart = true;
  float runWaitTimer = 0;
  engine::Event<> scrollStartEvent;
  /// Raised when a roll arrives.
  engine::Event<> scrollEndEvent;

 protected:
  virtual void Show() = 0;

  float value = 0;
  float mTargetValue = 0;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  bool isScrolling = false;
  bool isDelayWait = false;
};
