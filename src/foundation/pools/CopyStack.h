#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

/// The free copies of a pool, the latest on top. A copy that is destroyed while it lies here is forgotten.
class CopyStack {
 public:
  int size() const;
  bool empty() const { return size() == 0; }

  /// Null when none is free.
  engine::SceneObject* Pop();
  /// Tells the copy that it is back, hides it under `home` and puts it on top unless it is here already.
  void TakeBack(engine::SceneObject& copy, engine::SceneObject* home);
  /// Shows the copy under `home`, placed like its model, and tells it that it is in use.
  static void HandOut(engine::SceneObject& copy, const engine::SceneObject& model, engine::SceneObject* home);
  void Clear() { copies.clear(); }

 private:
  std::vector<engine::Ref<engine::SceneObject>> copies;
};
