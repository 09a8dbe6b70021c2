#pragma once

#include "engine/ui/controls/Selectable.h"

namespace engine {

/// An on-screen stick. Its knob follows a press within a circle about the object's pivot, and springs back after it.
class Joystick final : public Selectable, public DragHandler {
 public:
  static void Describe(Fields<Joystick>& fields);

  bool isDragging() const { return isPressed(); }
  /// Where the knob is, from zero at rest to a length of 1 at the rim.
  Vec2 value() const { return mValue; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  float dragThreshold() const override { return 0; }
  void OnDrag(const PointerEvent& event) override;

 private:
  void OnDisable() override;
  SceneObject* squashed() const override { return knob; }
  void Tilt(Vec2 value);

  Ref<SceneObject> knob;
  float radius = 100;
  Vec2 mValue{0};
};

/// An on-screen button that counts for as long as it is held, wherever the pointer goes meanwhile.
class ActionButton final : public Selectable {
 public:
  bool isHeld() const { return isPressed(); }
};

}  // namespace engine
