#include "widgets/buttons/UIButtonGroup.h"

#include "engine/ui/controls/Button.h"

using namespace engine;

void UIButtonGroup::Describe(Fields<UIButtonGroup>& fields) {
  fields.Add("mode", &UIButtonGroup::mode)
      .Add("OnButtonDown", &UIButtonGroup::OnButtonDown)
      .Add("OnButtonDownIndex", &UIButtonGroup::OnButtonDownIndex)
      .Add("lastSelectIndex", &UIButtonGroup::lastSelectIndex);
}

void UIButtonGroup::OnCreate() {
  lastSelectIndex = 0;
  for (SceneObject* child : object().children()) {
    child->GetOrAdd<Button>().onClick.Add({this, [this, button = Ref(child)] { OnButtonClick(*button); }});
  }
}

void UIButtonGroup::OnButtonClick(SceneObject& obj) {
  lastSelectIndex = obj.siblingIndex();
  lastSelectGameobject = obj;
  if (mode == Mode::Index) {
    OnButtonDownIndex.Invoke(lastSelectIndex);
  } else {
    OnButtonDown.Invoke(obj.name());
  }
}
