#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

/// Raises an event at an interval, a number of times or for ever.
class BhvTimer final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<BhvTimer>& fields);

  /// Counts its firings from 0 again. The time that had passed of an interval still counts.
  void StartTimer();
  void StartTimer(float interval, int repeat, float timeRnd);
  /// Fires once, `delay` + `interval` seconds from now.
  void DelayStartTimer(float delay, float interval);
  void StopTimer() { _isRunning = false; }
  /// Starts the present interval over.
  void ResetTime() { curTime = 0; }

  bool isRunning() const { return _isRunning; }
  void setIsRunning(bool running) { _isRunning = running; }
  /// The share of `targetTime` that has passed; 1 when that is no time at all.
  float GetProgress() const { return targetTime == 0 ? 1 : curTime / targetTime; }
  float CurTime() const { return curTime; }
  float LeftTime() const { return endTime - curTime; }

  bool activeAtStart = true;
  /// A label for whoever has several.
  std::string tid;
  /// The interval, and how much longer or shorter each one after the first may be.
  float targetTime = 2;
  float targetTimeRandom = 0;
  /// How often it fires; 0 is for ever.
  int targetLoop = 0;
  engine::Event<> OnTimeEvents;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  engine::Routine RunAfter(float delay);

  float curTime = 0;
  float endTime = 0;
  int loopTime = 0;
  bool _isRunning = false;
};
