#pragma once

#include "engine/scene/Behaviour.h"

/// A ticker: its children rise into view one at a time, each pushing the last one out. It wants a clip around it.
class UIHorseRaceLamp final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UIHorseRaceLamp>& fields);

  /// Stacks the children upwards, the first in view.
  void ResetState();

  float height = 60;
  /// Seconds: for a move, and from one to the next.
  float transitionTime = 1;
  float displayTime = 1;

 private:
  void OnEnable() override { StartRoutine(Tick()); }
  void OnDisable() override { StopAllRoutines(); }
  void OnStart() override { ResetState(); }

  engine::Routine Tick();
  void ShowCurrent();

  int index = 0;
};
