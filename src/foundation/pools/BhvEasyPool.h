#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "foundation/pools/CopyStack.h"
#include "foundation/pools/IPoolRecycle.h"

/// Hands out copies of one template, named like it, and keeps those that come back as inactive children.
class BhvEasyPool final : public engine::Behaviour {
 public:
  using IPoolRecycle = ::IPoolRecycle;

  static void Describe(engine::Fields<BhvEasyPool>& fields);

  /// Takes another template (the first child, when null) and makes that many more copies.
  void Init(engine::SceneObject* model, int cacheSize);

  /// An active child of the pool, placed like the template. Null only for a pool without a template.
  engine::SceneObject* Get();
  void Put(engine::SceneObject* obj);
  /// Takes it back after `time` seconds, unless it has come back by then.
  void Put(engine::SceneObject* obj, float time);
  /// Takes back every active child.
  void PutAll();
  /// Destroys every child but the template.
  void ClearAll();
  /// Destroys the free copies beyond that many.
  void KeepAtMost(int freeCopies);
  /// Adds copies to `layout`, or takes its last children back, until it has `maxCount`.
  void FillChild(engine::SceneObject* layout, int maxCount);

  /// The template; the first child when not set.
  engine::Ref<engine::SceneObject> cloneObject;
  /// How many copies are made when the pool comes up.
  int initCacheSize = 5;
  CopyStack stack;
  /// How many children the pool had just after the latest return.
  int cacheCount = 0;

 private:
  struct DelayedPut {
    engine::Ref<engine::SceneObject> copy;
    int ticket;
  };

  void OnCreate() override;
  void OnDestroy() override { stack.Clear(); }

  void SettleTemplate();
  void MakeFreeCopies();
  engine::SceneObject& MakeCopy();
  engine::Routine PutDelay(DelayedPut put, float time);

  std::vector<DelayedPut> delayedPuts;
  int lastTicket = 0;
};
