#pragma once

#include "game/effects/FlyEmitter.h"

/// Flies coins to a balance, sized for RBCtrl's canvas.
class UIRBFlyItem final : public FlyEmitter {
 public:
  /// What the next flight's coins show; with null, the template's own picture.
  void ShowPicture(const engine::Sprite* sprite) { SetPicture(sprite ? sprite : ownPicture); }

 private:
  void OnCreate() override;
  float CanvasScale() const override;

  const engine::Sprite* ownPicture = nullptr;
};
