#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

/// Starts a state of the animator on its object after a wait, so that copies of one thing need not move in step.
class DelayActAnimator final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<DelayActAnimator>& fields);

  float delayTime = 0;
  /// With `isRandom` the wait is drawn from `delayTime` to this.
  float randomTime = 1;
  bool isRandom = false;
  std::string amnName;

 private:
  void OnStart() override { StartRoutine(PlayLater()); }
  engine::Routine PlayLater();
};
