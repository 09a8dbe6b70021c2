#pragma once

#include <string_view>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// What a handler is told about the pointer, in logical pixels from the bottom left.
struct PointerEvent {
  Vec2 position{0};
  /// Since the pointer's last event.
  Vec2 delta{0};
  Vec2 pressPosition{0};
  /// Notches of the wheel, positive away from the player.
  float scroll = 0;
  /// The object of the graphic under the pointer.
  Ref<SceneObject> hit;
  /// The object that is being dragged.
  Ref<SceneObject> dragged;
};

// A component hears the pointer by deriving from these. An event goes to the nearest object, from the graphic that was
// hit upwards, that has an enabled handler for it.

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  /// Wherever the pointer is by then; also when a drag of something around it takes the press away.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}

 protected:
  ~PressHandler() = default;
};

class ClickHandler {
 public:
  /// The pointer went down and came up on this object.
  virtual void OnPointerClick(const PointerEvent& event) = 0;

 protected:
  ~ClickHandler() = default;
};

/// Every object from the hit one upwards hears these.
class HoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
  virtual void OnPointerExit(const PointerEvent& /*event*/) {}

 protected:
  ~HoverHandler() = default;
};

class DragHandler {
 public:
  /// How far the pointer moves before a press is a drag, in logical pixels.
  static constexpr float kThreshold = 24;

  virtual float dragThreshold() const { return kThreshold; }
  /// The pointer went down on or within this object, so a drag may follow.
  virtual void OnPrepareDrag(const PointerEvent& /*event*/) {}
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}

 protected:
  ~DragHandler() = default;
};

class DropHandler {
 public:
  /// A drag ended over this object.
  virtual void OnDrop(const PointerEvent& event) = 0;

 protected:
  ~DropHandler() = default;
};

class ScrollHandler {
 public:
  virtual void OnScroll(const PointerEvent& event) = 0;

 protected:
  ~ScrollHandler() = default;
};

/// An object is selected from a press on it to the next press elsewhere.
class SelectHandler {
 public:
  virtual void OnSelect(const PointerEvent& /*event*/) {}
  /// Each frame while it is selected.
  virtual void OnUpdateSelected(const PointerEvent& /*event*/) {}
  virtual void OnDeselect(const PointerEvent& /*event*/) {}

 protected:
  ~SelectHandler() = default;
};

/// Hears the keyboard while its object is selected.
class KeyboardHandler {
 public:
  virtual void OnText(const std::string_view& text) = 0;
  virtual void OnKey(const Key& key) = 0;

 protected:
  ~KeyboardHandler() = default;
};

/// The object's first enabled component that is a Handler; null when there is none.
template <class Handler>
Handler* HandlerOn(const SceneObject& object) {
  for (const auto& component : object.components()) {
    if (Handler* handler = component->isActiveAndEnabled() ? component->template As<Handler>() : nullptr)
      return handler;
  }
  return nullptr;
}

/// Calls a handler method on each enabled component of the object that has it; false when none has, or for no object.
///
///     ExecuteHandler(target, &ClickHandler::OnPointerClick, event);
template <class Handler, class Message>
bool ExecuteHandler(SceneObject* object, void (Handler::*method)(const Message&), const Message& message) {
  bool isHandled = false;
  // By index, because a handler may add components or destroy the object.
  for (std::size_t i = 0; object && object->isAlive() && i < object->components().size(); ++i) {
    Component& component = *object->components()[i];
    if (Handler* handler = component.isActiveAndEnabled() ? component.As<Handler>() : nullptr) {
      Guarded([&] { (handler->*method)(message); });
      isHandled = true;
    }
  }
  return isHandled;
}

}  // namespace engine
