#pragma once

#include "engine/input/Handlers.h"

/// Passes a click on its own area on to another object, and tells when that object took it.
class EventForward final : public engine::Component, public engine::ClickHandler {
 public:
  static void Describe(engine::Fields<EventForward>& fields);

  void OnPointerClick(const engine::PointerEvent& event) override;
  void DoSuccess() { SuccessAction(); }

  engine::Ref<engine::SceneObject> target;
  engine::Event<> OnAreaClick;
  engine::Callback<> SuccessAction;

 private:
  bool isForwarding = false;
};
