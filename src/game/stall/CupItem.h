#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Animator;
}

/// A cup on the counter. Its animator's first state fills it, and runs only as far as the order is met.
class CupItem final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<CupItem>& fields);

  /// Empties it for an order of these colours.
  void RefreshColor(engine::Color colorWater, engine::Color colorSurface);
  /// A drop has landed: the juice rises to this share. It never sinks.
  void setProgress(float progress);
  /// RefreshColor is what empties a cup.
  void Reset() {}

  engine::Ref<engine::SceneObject> trsWater;
  engine::Ref<engine::SceneObject> trsSurface;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  engine::Ref<engine::Animator> mAor;
  /// The juice is rising.
  bool isDirty = false;
  float mProgress = 0;
};
