/*
 * Keeps a value within its range and shows it through the anchors of the fill and the handle.
 * Pointer input goes through ShareAt, which turns a screen point into a share of the range, then
 * through setValue, which limits it and raises the event. ShowValue does the reverse of ShareAt,
 * so the two must agree on direction.
 */
#include "engine/ui/controls/Slider.h"

#include <cmath>

#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Sorts the two ends, since a reversed direction runs from the higher anchor to the lower.
void SetAnchorsAlong(Transform& transform, int axis, float from, float to) {
  Vec2 min = transform.anchorMin();
  Vec2 max = transform.anchorMax();
  min[axis] = std::min(from, to);
  max[axis] = std::max(from, to);
  transform.setAnchors(min, max);
}

}  // namespace

void Slider::Describe(Fields<Slider>& fields) {
  fields.Inherit<Selectable>()
      .Add("value", &Slider::mValue)
      .Add("minValue", &Slider::mMinValue)
      .Add("maxValue", &Slider::mMaxValue)
      .Add("wholeNumbers", &Slider::wholeNumbers)
      .Add("direction", &Slider::mDirection)
      .Add("fill", &Slider::fill)
      .Add("handle", &Slider::knob)
      .Add("onValueChanged", &Slider::onValueChanged);
}

void Slider::setValue(float value) {
  const float before = mValue;
  SetValueWithoutNotify(value);
  if (mValue != before) onValueChanged.Invoke(mValue);
}

void Slider::SetValueWithoutNotify(float value) {
  // With the limits first, a value that is no number becomes the minimum.
  mValue = std::min(mMaxValue, std::max(mMinValue, wholeNumbers ? std::round(value) : value));
  ShowValue();
}

float Slider::normalizedValue() const {
  // An empty or reversed range gives 0 rather than a division by zero.
  return mMaxValue > mMinValue ? (mValue - mMinValue) / (mMaxValue - mMinValue) : 0;
}

void Slider::SetRange(float min, float max) {
  mMinValue = min;
  mMaxValue = max;
  setValue(mValue);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  const bool isOnHandle = knob && RectContainsScreenPoint(*knob, event.position);
  // Keeps the handle from jumping to the pointer. At 0.5, a press at 0.53 stores -0.03, and a drag
  // to 0.63 then gives 0.6.
  grabOffset = isOnHandle ? normalizedValue() - ShareAt(event.position) : 0;
  if (!isOnHandle) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (AcceptsInput()) setNormalizedValue(ShareAt(event.position) + grabOffset);
}

void Slider::OnFieldsChanged() {
  Selectable::OnFieldsChanged();
  SetValueWithoutNotify(mValue);
}

float Slider::ShareAt(Vec2 screen) const {
  const SceneObject* part = knob ? knob : fill;
  const SceneObject& track = part && part->parent() ? *part->parent() : object();
  const Rect area = track.transform().rect();
  const int axis = AxisOf(mDirection);
  // A track without length has no shares to tell apart, so the value stays as it is.
  if (area.size()[axis] <= 0) return normalizedValue();
  const float anchor = (ScreenToLocalPoint(track, screen) - area.min)[axis] / area.size()[axis];
  // With a start of 1 and a sign of -1, an anchor of 0.25 is a share of 0.75.
  return (anchor - StartOf(mDirection)) * SignOf(mDirection);
}

void Slider::ShowValue() {
  const float start = StartOf(mDirection);
  const float end = start + SignOf(mDirection) * normalizedValue();
  if (fill) SetAnchorsAlong(fill->transform(), AxisOf(mDirection), start, end);
  if (knob) SetAnchorsAlong(knob->transform(), AxisOf(mDirection), end, end);
}

}  // namespace engine
