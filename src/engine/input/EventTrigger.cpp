/*
 * Names the fields that a template fills in, and invokes, in their listed order, the calls of the
 * entries that match a trigger.
 */
#include "engine/input/EventTrigger.h"

namespace engine {

void EventTrigger::Entry::Describe(Fields<Entry>& fields) { fields.Add("on", &Entry::on).Add("call", &Entry::call); }

void EventTrigger::Describe(Fields<EventTrigger>& fields) { fields.Add("entries", &EventTrigger::entries); }

void EventTrigger::Raise(Trigger trigger) const {
  for (const Entry& entry : entries) {
    if (entry.on == trigger) entry.call.Invoke();
  }
}

}  // namespace engine
