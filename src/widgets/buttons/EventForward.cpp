#include "widgets/buttons/EventForward.h"

#include <utility>

using namespace engine;

void EventForward::Describe(Fields<EventForward>& fields) {
  fields.Add("target", &EventForward::target)
      .Add("OnAreaClick", &EventForward::OnAreaClick)
      .Method("DoSuccess", &EventForward::DoSuccess);
}

void EventForward::OnPointerClick(const PointerEvent& event) {
  if (std::exchange(isForwarding, true)) return;  // come round in a circle, it would never end
  const bool isTaken = ExecuteHandler(target.get(), &ClickHandler::OnPointerClick, event);
  isForwarding = false;
  if (!isTaken) return;
  DoSuccess();
  OnAreaClick.Invoke();
}
