/*
 * Chooses which children are active and reads the choice back from their active flags, so a child
 * switched on elsewhere also counts as shown.
 */
#include "widgets/lists/UIDisplayList.h"

using namespace engine;

void UIDisplayList::Describe(Fields<UIDisplayList>& fields) {
  fields.Add("indexList", &UIDisplayList::_indexList, "has no effect")
      .Method("SetDisplay", static_cast<void (UIDisplayList::*)(const std::string&)>(&UIDisplayList::SetDisplay))
      .Method("SetDisplayIndex", static_cast<void (UIDisplayList::*)(int)>(&UIDisplayList::SetDisplay));
}

// Children that share a listed name are all shown, and an empty list hides every child.
void UIDisplayList::SetDisplay(const std::vector<std::string>& nameList) {
  ShowChildren(object(), [&](int index) { return std::ranges::count(nameList, object().Child(index)->name()) > 0; });
}

// An index that no child has is ignored.
void UIDisplayList::SetDisplay(const std::vector<int>& indexList) {
  ShowChildren(object(), [&](int index) { return std::ranges::count(indexList, index) > 0; });
}

void UIDisplayList::ForEachDisplayChild(const ChildAction& action) const {
  for (SceneObject* child : GetDisplayObjects()) action(*child);
}

SceneObject* UIDisplayList::GetDisplayFirst() const {
  const std::vector<SceneObject*> shown = GetDisplayObjects();
  return shown.empty() ? nullptr : shown.front();
}
