#include "widgets/animation/UIButtonItem.h"

#include "engine/tween/Tween.h"

using namespace engine;

void UIButtonItem::Describe(Fields<UIButtonItem>& fields) {
  fields.Inherit<FeedbackTween>().Add("trsTarget", &UIButtonItem::trsTarget);
}

void UIButtonItem::OnDisable() { tween::Kill(object()); }
