#pragma once

#include "game/effects/FlyEmitter.h"

/// Flies coins to a balance, sized for RBCtrl's canvas.
class UIRBFlyItem final : public FlyEmitter {
 private:
  float CanvasScale() const override;
};
