#pragma once

#include "engine/scene/Behaviour.h"

/// Slides its children sideways, and sends each back by twice its width as it leaves the band. Two of equal width side
/// by side make an endless strip.
class UIRepeatMove final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UIRepeatMove>& fields);

  /// Its x is half the width of the band.
  engine::Vec2 size{0};
  float speed = 100;
  /// To the right.
  bool isClockwise = false;

 private:
  void OnUpdate() override;
};
