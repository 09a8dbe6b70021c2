/*
 * Moves objects sideways and puts them back on the opposite side once they pass a border. Both
 * behaviours take the middle of the view to be at x = 0 and measure the border once, UIAmnMove in
 * Act and MoveRepeat on creation, so a later change of camera or screen size isn't noticed.
 */
#include "widgets/motion/Scrollers.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "widgets/fit/AutoFit.h"

using namespace engine;

void UIAmnMove::Describe(Fields<UIAmnMove>& fields) {
  fields.Add("type", &UIAmnMove::moveType)
      .Add("widthSelf", &UIAmnMove::widthSelf)
      .Add("moveSpeed", &UIAmnMove::moveSpeed)
      .Add("isRunOnLoad", &UIAmnMove::isRunOnLoad)
      .Method("Act", &UIAmnMove::Act);
}

void UIAmnMove::Act() {
  if (moveType == E_MoveType::RepeatWithScreenWidth) Act_RepeatWithScreenWidth();
}

void UIAmnMove::Act_RepeatWithScreenWidth() {
  const Camera* camera = Camera::Main();
  // Without a main camera nothing starts, and Act has to be called again.
  if (!camera) return;
  // The orthographic size is half the height of the view, so this is half its width plus the
  // margin: a size of 5 and a margin of 1 give 5 * 9 / 16 + 1 = 3.8125.
  borderV = camera->orthographicSize * AutoFit::kReferenceAspect + widthSelf;
  isAct = true;
}

void UIAmnMove::OnStart() {
  if (isRunOnLoad) Act();
}

void UIAmnMove::OnUpdate() {
  if (!isAct) return;
  Vec3 position = transform().position();
  position.x += moveSpeed * Time().delta();
  if (position.x > borderV) position.x = -borderV;
  transform().setPosition(position);
}

void MoveRepeat::Describe(Fields<MoveRepeat>& fields) {
  fields.Add("speed", &MoveRepeat::speed).Add("type", &MoveRepeat::repeatType);
}

void MoveRepeat::OnCreate() {
  // Without a sprite the half size stays 0, and the object wraps as soon as its centre leaves the
  // screen.
  if (const auto* picture = object().Get<SpriteRenderer>()) spSize = picture->size() / 2.0f;
  screenSize = Screen().size() / kPixelsPerUnit / 2.0f;
}

void MoveRepeat::OnUpdate() {
  const float onward = repeatType == E_MoveRepeatType::L2R ? 1 : -1;
  const float border = screenSize.x + spSize.x;
  Vec3 position = transform().position() + speed * Time().delta();
  // The sign mirrors the test for R2L: with a border of 6, an x of -6.1 counts as 6.1 and becomes
  // 6. The type doesn't steer, so the sign of `speed.x` has to agree with it.
  if (position.x * onward > border) position.x = -border * onward;
  transform().setPosition(position);
}
