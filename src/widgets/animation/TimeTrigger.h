#pragma once

#include "engine/scene/Behaviour.h"

/// Raises an event at intervals, or once.
class TimeTrigger final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<TimeTrigger>& fields);

  /// Activates its object and raises the event, unless nobody listens. Without `isLoop` it then disables itself.
  void Trigger();

  /// Fires on its first frame too.
  bool isTriggerActive = false;
  float triggerInterval = 1;
  bool isLoop = true;
  engine::Event<> eventT;

 private:
  void OnStart() override { mTimeCount = isTriggerActive ? -1 : triggerInterval; }
  void OnUpdate() override;

  float mTimeCount = 0;
};
