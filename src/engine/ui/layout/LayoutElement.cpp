/*
 * Holds an object's own layout wishes, which PreferredSizeOf consults before any group or graphic.
 * Each setter ends in OnFieldsChanged, which marks the controllers on the object and on its parent
 * dirty, so the change takes effect with the next layout.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/ui/layout/Layout.h"

namespace engine {

void LayoutElement::Describe(Fields<LayoutElement>& fields) {
  fields.Add("preferredWidth", &LayoutElement::mPreferredWidth)
      .Add("preferredHeight", &LayoutElement::mPreferredHeight)
      .Add("flexible", &LayoutElement::mFlexible)
      .Add("ignoreLayout", &LayoutElement::mIgnoreLayout);
}

const LayoutElement* LayoutElement::Of(const SceneObject& object) {
  const auto* element = object.Get<LayoutElement>();
  // A disabled element counts as none.
  return element && element->enabled() ? element : nullptr;
}

void LayoutElement::setPreferredWidth(float width) {
  mPreferredWidth = width;
  OnFieldsChanged();
}

void LayoutElement::setPreferredHeight(float height) {
  mPreferredHeight = height;
  OnFieldsChanged();
}

void LayoutElement::setIgnoreLayout(bool ignore) {
  mIgnoreLayout = ignore;
  OnFieldsChanged();
}

void LayoutElement::OnFieldsChanged() { MarkLayoutDirty(object()); }

}  // namespace engine
