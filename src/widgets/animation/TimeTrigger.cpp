/*
 * Counts game time down in `OnUpdate` and calls `Trigger` when it has run out; other code may also
 * call `Trigger` directly, which leaves the count alone.
 */
#include "widgets/animation/TimeTrigger.h"

using namespace engine;

void TimeTrigger::Describe(Fields<TimeTrigger>& fields) {
  fields.Add("isTriggerActive", &TimeTrigger::isTriggerActive)
      .Add("triggerInterval", &TimeTrigger::triggerInterval)
      .Add("isLoop", &TimeTrigger::isLoop)
      .Add("eventT", &TimeTrigger::eventT)
      .Method("Trigger", &TimeTrigger::Trigger);
}

void TimeTrigger::Trigger() {
  // Returning before the disabling below keeps a one-shot trigger alive until somebody listens.
  if (eventT.empty()) return;
  object().SetActive(true);
  eventT.Invoke();
  if (!isLoop) setEnabled(false);
}

void TimeTrigger::OnUpdate() {
  // With an interval of 1 and frames of 0.4, the count goes 0.6, 0.2, -0.2 and the event comes on
  // the fourth update. The overshoot is not carried over.
  if (mTimeCount > 0) {
    mTimeCount -= Time().delta();
  } else {
    Trigger();
    mTimeCount = triggerInterval;
  }
}
