#pragma once

#include "game/effects/FlyEmitter.h"

/// Flies pictures across the HUD.
class UIFlyItem final : public FlyEmitter {
 private:
  float CanvasScale() const override;
};

/// Flies pictures through the world.
class FlyItem final : public FlyEmitter {
 private:
  float CanvasScale() const override;
  bool HidesGivenTemplate() const override { return false; }
  float DrawJumpHeight() const override;
};
