#pragma once

#include "foundation/pools/CopyStack.h"

/// Copies of one template under a parent, for an owner that wants a pool without a component.
class SceneObjectPool {
 public:
  /// Makes `initialCount` free copies. Without a template, the parent's first child is hidden and serves as one.
  SceneObjectPool(engine::SceneObject* model, engine::SceneObject* parent, int initialCount = 3, int maxPoolCount = -1);

  /// An active child of the parent, placed like the template. Null, with a warning, without a template.
  engine::SceneObject* Get();
  void Put(engine::SceneObject& obj);
  /// Takes back every active child of the parent.
  void PutAll();
  /// Forgets the free copies, and destroys them if asked.
  void Clear(bool destroyAll);

  /// How many children the parent had just after the latest return.
  int cacheCount;
  /// For the owner to compare with `cacheCount`; the pool itself sets no limit.
  int maxPoolCount;

 private:
  engine::Ref<engine::SceneObject> cloneObject;
  engine::Ref<engine::SceneObject> parent;
  CopyStack stack;
};
