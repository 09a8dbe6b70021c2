#pragma once

#include "engine/scene/Behaviour.h"

/// Scrolls the picture of its object's renderer without end.
class UVLooper final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UVLooper>& fields);

  /// Shares of the picture a second.
  engine::Vec2 uvSpeed{0};

 private:
  void OnUpdate() override;
};
