#include "foundation/math/TranformExtend.h"

#include "engine/scene/SceneObject.h"
#include "foundation/text/StringExtentions.h"

namespace TranformExtend {

using namespace engine;

void DestroyChildren(SceneObject& parent) {
  for (SceneObject* child : parent.children()) child->Destroy();
}

void DestroyChildrenImmediate(SceneObject& parent) {
  // Over a copy, since each destruction takes a child out of the list.
  const std::vector<SceneObject*> lastFirst(parent.children().rbegin(), parent.children().rend());
  for (SceneObject* child : lastFirst) child->DestroyNow();
}

SceneObject* GetFirstChild(const SceneObject& parent) { return parent.Child(0); }

SceneObject* GetLastChild(const SceneObject& parent) { return parent.Child(parent.childCount() - 1); }

SceneObject* GetChildByName(const SceneObject& parent, std::string_view name) {
  const auto found = std::ranges::find(parent.children(), name, &SceneObject::name);
  return found != parent.children().end() ? *found : nullptr;
}

void SortChildrenByName(SceneObject& parent, bool reverse) {
  std::vector<SceneObject*> sorted = parent.children();
  std::ranges::stable_sort(sorted, {},
                           [](const SceneObject* child) { return DaxUtils::StringExtentions::ToLower(child->name()); });
  if (reverse) std::ranges::reverse(sorted);
  for (SceneObject* child : sorted) child->SetAsLastSibling();
}

}  // namespace TranformExtend
