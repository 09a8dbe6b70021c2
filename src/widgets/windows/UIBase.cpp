/*
 * Links a window's opening and closing to its pop animation. Init fills the content before the
 * entrance begins; without the animation component both hooks do nothing.
 */
#include "widgets/windows/UIBase.h"

#include "widgets/windows/UIPopAnimate.h"

using namespace engine;

void UIBase::Describe(Fields<UIBase>& fields) {
  fields.Method("Init", &UIBase::Init).Method("Close", &UIBase::Close).Method("Refresh", &UIBase::Refresh);
}

void UIBase::AnimateEnter() {
  if (auto* pop = object().Get<UIPopAnimate>()) pop->PopStart();
}

void UIBase::AnimateExit() {
  if (auto* pop = object().Get<UIPopAnimate>()) pop->PopEnd();
}

void UIBase::Init() {
  Refresh();
  AnimateEnter();
}
