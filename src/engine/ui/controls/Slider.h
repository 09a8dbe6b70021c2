#pragma once

#include "engine/ui/controls/Direction.h"
#include "engine/ui/controls/Selectable.h"

namespace engine {

/// A value between two ends, set by pressing or dragging. It drives the anchors of its fill and its handle, so each
/// of those lies in an area of its own that spans their travel.
class Slider final : public Selectable, public DragHandler {
 public:
  static void Describe(Fields<Slider>& fields);

  float value() const { return mValue; }
  /// Clamped to the range. Raises `onValueChanged` when that is a change.
  void setValue(float value);
  void SetValueWithoutNotify(float value);
  /// The value as a share of the range.
  float normalizedValue() const;
  void setNormalizedValue(float share) { setValue(Lerp(mMinValue, mMaxValue, share)); }

  float minValue() const { return mMinValue; }
  float maxValue() const { return mMaxValue; }
  void SetRange(float min, float max);

  Direction direction() const { return mDirection; }
  SceneObject* fillRect() const { return fill; }
  SceneObject* handleRect() const { return knob; }

  void OnPointerDown(const PointerEvent& event) override;
  float dragThreshold() const override { return 0; }
  void OnDrag(const PointerEvent& event) override;
  void OnFieldsChanged() override;

  Event<float> onValueChanged;

 private:
  void OnCreate() override { SetValueWithoutNotify(mValue); }
  SceneObject* squashed() const override { return knob; }
  float ShareAt(Vec2 screen) const;
  void ShowValue();

  float mValue = 0;
  float mMinValue = 0;
  float mMaxValue = 1;
  bool wholeNumbers = false;
  Direction mDirection = Direction::LeftToRight;
  Ref<SceneObject> fill;
  Ref<SceneObject> knob;
  float grabOffset = 0;  // from the pointer to the middle of the handle, as a share of the range
};

}  // namespace engine
