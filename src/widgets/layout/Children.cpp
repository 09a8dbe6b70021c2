/*
 * Helpers that the layouts and lists share for showing, collecting and copying children.
 */
#include "widgets/layout/Children.h"

using namespace engine;

// The list is a snapshot, so flags changed while a caller walks it do not alter which children it
// visits.
std::vector<SceneObject*> ActiveChildren(const SceneObject& parent) {
  std::vector<SceneObject*> active;
  std::ranges::copy_if(parent.children(), std::back_inserter(active), &SceneObject::activeSelf);
  return active;
}

void ShowChildren(const SceneObject& parent, const std::function<bool(int index)>& isShown) {
  // Counted anew at each step: a child that comes up may add or remove siblings.
  for (int index = 0; index < parent.childCount(); ++index) parent.Child(index)->SetActive(isShown(index));
}

void ShowFirstChildren(const SceneObject& parent, int count) {
  ShowChildren(parent, [count](int index) { return index < count; });
}

// With 3 children and a count of 5 it makes 2 copies. Only the new ones are returned, so callers
// can reset those and leave the old children alone.
std::vector<SceneObject*> FillWithCopies(SceneObject& parent, const SceneObject* model, int count) {
  std::vector<SceneObject*> copies;
  for (int index = parent.childCount(); model && index < count; ++index) copies.push_back(&model->Clone(&parent));
  return copies;
}
