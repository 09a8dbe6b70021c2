#pragma once

#include "engine/input/EventTrigger.h"

/// Relays its object's pointer events to listeners added in code.
///
///     EventTriggerListener::Get(button).onDown.Add({this, &Offer::RecordPress});
class EventTriggerListener final : public engine::EventTrigger {
 public:
  using VoidEventDelegate = engine::Event<const engine::PointerEvent&>;
  using VoidBaseEventDelegate = VoidEventDelegate;

  /// The object's listener, added when it has none.
  static EventTriggerListener& Get(engine::SceneObject& object) { return object.GetOrAdd<EventTriggerListener>(); }

  void OnPointerClick(const engine::PointerEvent& event) override { onClick.Invoke(event); }
  void OnPointerDown(const engine::PointerEvent& event) override { onDown.Invoke(event); }
  void OnPointerEnter(const engine::PointerEvent& event) override { onEnter.Invoke(event); }
  void OnPointerExit(const engine::PointerEvent& event) override { onExit.Invoke(event); }
  void OnPointerUp(const engine::PointerEvent& event) override { onUp.Invoke(event); }
  void OnSelect(const engine::PointerEvent& event) override { onSelect.Invoke(event); }
  void OnUpdateSelected(const engine::PointerEvent& event) override { onUpdateSelect.Invoke(event); }
  void OnBeginDrag(const engine::PointerEvent& event) override { onBeginDrag.Invoke(event); }
  void OnDrag(const engine::PointerEvent& event) override { onDrag.Invoke(event); }
  void OnDrop(const engine::PointerEvent& event) override { onDrop.Invoke(event); }
  void OnEndDrag(const engine::PointerEvent& event) override { onEndDrag.Invoke(event); }

  VoidEventDelegate onClick;
  VoidEventDelegate onDown;
  VoidEventDelegate onEnter;
  VoidEventDelegate onExit;
  /// A press that began here has ended, wherever the pointer is by then.
  VoidEventDelegate onUp;
  VoidBaseEventDelegate onSelect;
  VoidBaseEventDelegate onUpdateSelect;
  VoidEventDelegate onBeginDrag;
  VoidEventDelegate onDrag;
  VoidEventDelegate onDrop;
  VoidEventDelegate onEndDrag;
};
