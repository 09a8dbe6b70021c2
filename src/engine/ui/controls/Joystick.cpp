/*
 * Turns a press and its drags into a tilt measured from the object's pivot, which Tilt stores and
 * shows on the knob; release and disabling reset it.
 */
#include "engine/ui/controls/Joystick.h"

#include "engine/ui/Canvas.h"

namespace engine {

void Joystick::Describe(Fields<Joystick>& fields) {
  fields.Inherit<Selectable>().Add("knob", &Joystick::knob).Add("radius", &Joystick::radius, "of the knob's travel");
}

void Joystick::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
  Selectable::OnPointerUp(event);
  Tilt(Vec2{0});
}

void Joystick::OnDrag(const PointerEvent& event) {
  if (!isDragging() || radius <= 0) return;
  const Vec2 pull = ScreenToLocalPoint(object(), event.position);
  // The divisor is never below the pull's length: with radius 100, a pull of 50 gives 0.5 and one
  // of 250 gives 1.
  Tilt(pull / std::max(radius, glm::length(pull)));
}

void Joystick::OnDisable() {
  Selectable::OnDisable();
  Tilt(Vec2{0});
}

void Joystick::Tilt(Vec2 value) {
  mValue = value;
  if (knob) knob->transform().setAnchoredPosition(value * radius);
}

}  // namespace engine
