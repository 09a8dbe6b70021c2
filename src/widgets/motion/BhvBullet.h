#pragma once

#include "engine/scene/Behaviour.h"

/// Flies along its z axis ever faster, and sinks at a steady pace.
class BhvBullet final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<BhvBullet>& fields);

  float speed = 1;
  float acceleration = 1;
  /// Units a second: a speed, for all its name.
  float gravity = 9.8f;

 private:
  void OnUpdate() override;
};
