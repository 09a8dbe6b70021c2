/*
 * Ties a component's bound calls to one named global event for as long as the component is
 * enabled.
 */
#include "foundation/events/GlobalEventListener.h"

#include "foundation/events/GlobalEvent.h"

namespace DaxEvents {

void GlobalEventListener::Describe(engine::Fields<GlobalEventListener>& fields) {
  fields.Add("EVENT_NAME", &GlobalEventListener::EVENT_NAME).Add("events", &GlobalEventListener::events);
}

void GlobalEventListener::OnEnable() {
  GlobalEvent::Addlistener(EVENT_NAME, this, &GlobalEventListener::OnMessageReceive);
}

void GlobalEventListener::OnDisable() {
  // Looks under the present name, so EVENT_NAME must stay unchanged while enabled.
  GlobalEvent::Removelistener(EVENT_NAME, this, &GlobalEventListener::OnMessageReceive);
}

}  // namespace DaxEvents
