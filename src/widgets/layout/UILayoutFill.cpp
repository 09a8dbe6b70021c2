/*
 * Brings a layout up to a wanted number of children by copying a template, on creation or on
 * request. Surplus children are hidden, not destroyed, so a later call can show them again.
 */
#include "widgets/layout/UILayoutFill.h"

#include "engine/core/Log.h"
#include "widgets/layout/Children.h"

using namespace engine;

void UILayoutFill::Describe(Fields<UILayoutFill>& fields) {
  fields.StartOrder(-1)
      .Add("maxCount", &UILayoutFill::maxCount)
      .Add("template", &UILayoutFill::mTemplate, "the first child, when not set")
      .Add("fillAwake", &UILayoutFill::fillAwake)
      .Method("FillChild", &UILayoutFill::FillChild);
}

void UILayoutFill::OnCreate() {
  if (fillAwake) FillChild(maxCount);
}

void UILayoutFill::FillChild(int count) {
  // The first child, once taken as the template, is kept for later calls.
  if (!mTemplate) mTemplate = object().Child(0);
  if (!mTemplate) return LogError(object().name() + " has no template to fill its layout with");
  if (count <= object().childCount()) return ShowFirstChildren(object(), count);
  for (SceneObject* copy : FillWithCopies(object(), mTemplate, count)) copy->setName(mTemplate->name());
}

// The numbers are not child indices: if only children 0 and 2 are active, they get 0 and 1.
void UILayoutFill::ForEachChild(const std::function<void(int index, SceneObject& child)>& callback) const {
  int index = 0;
  for (SceneObject* child : ActiveChildren(object())) callback(index++, *child);
}
