#pragma once

#include "engine/scene/Behaviour.h"

/// Squirts single particles from the particle system on its object.
class FruitJuice final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<FruitJuice>& fields);

  /// Ten particles, a second apart.
  engine::Routine DelayShoot();
  /// Turns its x axis towards the target.
  void ResetRotation();

  engine::Ref<engine::SceneObject> target;
  float force = 10;
};
