#include "widgets/buttons/UIBaseTab.h"

#include "engine/ui/controls/Button.h"
#include "widgets/index/IUIIndex.h"

using namespace engine;

void UIBaseTab::Describe(Fields<UIBaseTab>& fields) {
  fields.Add("onTabChange", &UIBaseTab::onTabChange)
      .Add("curIndex", &UIBaseTab::curIndex, "the tab that is selected first")
      .Method("ToggleTab", &UIBaseTab::ToggleTab)
      .Method("NextTab", &UIBaseTab::NextTab)
      .Method("BackTab", &UIBaseTab::BackTab);
}

void UIBaseTab::Init() {
  ForceUpdateDisplay(curIndex);
  UpdateBindEvent();
}

void UIBaseTab::UpdateBindEvent() {
  for (SceneObject* child : object().children()) {
    Event<>& onClick = child->GetOrAdd<Button>().onClick;
    onClick.Clear();
    onClick.Add({this, [this, tab = Ref(child)] { ToggleTab(tab->siblingIndex()); }});
  }
}

void UIBaseTab::ToggleTab(int index) {
  index = ClampIndex(index, object().childCount());
  if (object().childCount() == 0 || index == curIndex) return;
  curIndex = index;
  onTabChange.Invoke(index);
  ForceUpdateDisplay(index);
  OnButtonDown(index);
}

void UIBaseTab::ForceUpdateDisplay(int index) {
  for (int i = 0; i < object().childCount(); ++i) UpdateTabState(*object().Child(i), i == index);
}
