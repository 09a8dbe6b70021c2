#pragma once

#include "engine/scene/SceneObject.h"

/// Lines up its first `count` children and hides the rest. It moves them only when it is asked to.
class BhvLineLayout final : public engine::Component {
 public:
  static void Describe(engine::Fields<BhvLineLayout>& fields);

  int count() const { return _count; }
  /// Clamped to the children there are.
  void setCount(int count);
  void UpdateLayout();

  /// In the world, as is the direction.
  float gridSize = 1;
  engine::Vec3 direction{1, 0, 0};
  /// The share of the line that lies before its own position.
  float pivot = 0.5f;

 private:
  int _count = 0;
};
