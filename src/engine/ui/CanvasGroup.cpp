/*
 * Combines the enabled groups on an object and its ancestors by recursion up to the root: alphas
 * multiply, so 0.5 under 0.5 gives 0.25, while a single group that is not interactable is enough
 * to refuse interaction.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine {

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
  fields.Add("alpha", &CanvasGroup::mAlpha)
      .Add("interactable", &CanvasGroup::interactable)
      .Add("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

float CanvasGroup::AlphaOf(const SceneObject& object) {
  const auto* group = object.Get<CanvasGroup>();
  const float own = group && group->enabled() ? group->alpha() : 1;
  return object.parent() ? own * AlphaOf(*object.parent()) : own;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
  const auto* group = object.Get<CanvasGroup>();
  if (group && group->enabled() && !group->interactable) return false;
  return !object.parent() || AllowsInteraction(*object.parent());
}

}  // namespace engine
