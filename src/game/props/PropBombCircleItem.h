#pragma once

#include "game/props/BombItem.h"
#include "game/props/HandHeld.h"

/// The hand-held bomb: it is thrown from a top corner of the screen onto a random fruit.
class PropBombCircleItem final : public HandHeld<BombItem> {
 public:
  static void Describe(engine::Fields<PropBombCircleItem>& fields);

  void Trigger_InGame() override;
  void Trigger_ButtonState(bool isEnable) override;

  /// Throws a pooled bomb to a point of the HUD at `speed` pixels a second, and hands it back there. Gives the seconds
  /// until its blast is due.
  static float ActionBomb(engine::SceneObject& trsBomb, engine::Vec3 posAim, float speed);

 private:
  static void ShowImpact(engine::Vec3 aim);

  engine::Ref<engine::SceneObject> goPropBombImg;  // it blinks while the bomb is in use
};
