/*
 * Keeps a pool's free copies as a stack of references: TakeBack pushes, Pop removes from the top,
 * and HandOut prepares a popped or newly made copy for use.
 */
#include "foundation/pools/CopyStack.h"

#include "foundation/pools/IPoolRecycle.h"

using namespace engine;

int CopyStack::size() const {
  return static_cast<int>(std::ranges::count_if(copies, [](const SceneObject* copy) { return copy != nullptr; }));
}

SceneObject* CopyStack::Pop() {
  SceneObject* copy = nullptr;
  // The step runs even after a copy is found, so the entry handed out leaves the stack together
  // with the destroyed ones above it.
  for (; !copy && !copies.empty(); copies.pop_back()) copy = copies.back();
  return copy;
}

void CopyStack::TakeBack(SceneObject& copy, SceneObject* home) {
  if (IPoolRecycle* hooks = copy.Get<IPoolRecycle>()) hooks->OnRecyclePut();
  copy.SetActive(false);
  copy.SetParent(home);
  if (std::ranges::find(copies, copy.handle(), &Ref<SceneObject>::handle) == copies.end()) copies.push_back(copy);
}

void CopyStack::HandOut(SceneObject& copy, const SceneObject& model, SceneObject* home) {
  copy.SetParent(home);
  copy.SetActive(true);
  copy.transform().setLocalScale(model.transform().localScale());
  copy.transform().setRotation(model.transform().rotation());
  copy.transform().setPosition(model.transform().position());
  // Last, so that the hook finds the copy active and placed.
  if (IPoolRecycle* hooks = copy.Get<IPoolRecycle>()) hooks->OnRecycleGet();
}
