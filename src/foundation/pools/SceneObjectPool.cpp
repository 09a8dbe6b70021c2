/*
 * Lends out copies of one template and takes them back, with CopyStack holding the free ones and a
 * new copy cloned when it is empty.
 */
#include "foundation/pools/SceneObjectPool.h"

#include "engine/core/Log.h"

using namespace engine;

SceneObjectPool::SceneObjectPool(SceneObject* model, SceneObject* parent, int initialCount, int maxPoolCount)
    : cacheCount(initialCount), maxPoolCount(maxPoolCount), cloneObject(model), parent(parent) {
  if (!model && parent && parent->childCount() > 0) {
    cloneObject = parent->Child(0);
    cloneObject->SetActive(false);
  }
  // Fresh copies go in through Put, so they are hidden, get OnRecyclePut and are counted like
  // returned ones.
  for (int i = 0; cloneObject && i < initialCount; ++i) Put(cloneObject->Clone(parent));
}

SceneObject* SceneObjectPool::Get() {
  if (!cloneObject) {
    LogWarning("CloneObject Is Null!");
    return nullptr;
  }
  SceneObject* copy = stack.Pop();
  if (!copy) copy = &cloneObject->Clone(parent);
  CopyStack::HandOut(*copy, *cloneObject, parent);
  return copy;
}

void SceneObjectPool::Put(SceneObject& obj) {
  // The template may itself be a child of the parent, where PutAll can meet it; in the stack it
  // would be lent out as a copy.
  if (&obj == cloneObject) return;
  stack.TakeBack(obj, parent);
  if (parent) cacheCount = parent->childCount();
}

void SceneObjectPool::PutAll() {
  for (int i = 0; parent && i < parent->childCount(); ++i) {
    if (SceneObject* child = parent->Child(i); child->activeSelf()) Put(*child);
  }
}

void SceneObjectPool::Clear(bool destroyAll) {
  while (SceneObject* copy = stack.Pop()) {
    if (destroyAll) copy->Destroy();
  }
}
