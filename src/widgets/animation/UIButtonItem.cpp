/*
 * Exposes the inherited feedback settings together with the object they animate.
 */
#include "widgets/animation/UIButtonItem.h"

using namespace engine;

void UIButtonItem::Describe(Fields<UIButtonItem>& fields) {
  fields.Inherit<FeedbackTween>().Add("trsTarget", &UIButtonItem::trsTarget);
}
