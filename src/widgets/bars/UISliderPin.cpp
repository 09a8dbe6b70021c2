#include "widgets/bars/UISliderPin.h"

using namespace engine;

void UISliderPin::Describe(Fields<UISliderPin>& fields) {
  fields.Add("slider", &UISliderPin::slider).Method("Follow", &UISliderPin::Follow);
}

void UISliderPin::Follow() {
  if (!slider || !slider->fillRect()) return;
  const Rect fill = slider->fillRect()->transform().worldRect();
  const int axis = AxisOf(slider->direction());
  Vec3 position = transform().position();
  position[axis] = (SignOf(slider->direction()) > 0 ? fill.max : fill.min)[axis];
  transform().setPosition(position);
}
