/*
 * Moves each child by speed and frame time, and wraps it once it has passed the limit on the side
 * it is heading for.
 */
#include "game/scene/UIRepeatMove.h"

using namespace engine;

void UIRepeatMove::Describe(Fields<UIRepeatMove>& fields) {
  fields.Add("size", &UIRepeatMove::size)
      .Add("speed", &UIRepeatMove::speed)
      .Add("isClockwise", &UIRepeatMove::isClockwise);
}

void UIRepeatMove::OnUpdate() {
  const float onward = isClockwise ? 1 : -1;
  for (SceneObject* child : object().children()) {
    Vec3 position = child->transform().localPosition();
    position.x += onward * speed * Time().delta();
    // Multiplying by the direction lets one test serve both sides. The jump keeps the overshoot:
    // with width and limit both 400, 403 becomes -397.
    if (position.x * onward > size.x) position.x -= onward * 2 * child->transform().sizeDelta().x;
    child->transform().setLocalPosition(position);
  }
}
