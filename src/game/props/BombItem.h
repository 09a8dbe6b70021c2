#pragma once

#include "engine/physics/Collider.h"
#include "game/props/PropItem.h"

/// A bomb. Its blast clears the fruits in its area, pushes those just outside, sets other bombs off and hits barriers.
/// Two line bombs that touch merge into a cross bomb.
class BombItem : public PropItem, public engine::ContactListener {
 public:
  static void Describe(engine::Fields<BombItem>& fields);

  /// Fires and scores. A bomb runs no callback.
  void TriggerBegin(engine::Callback<> callBack = {}) override;
  void TriggerBegin_Effects() override;
  void TriggerIn(engine::Vec3 posCenter, float deltaTime) override;

  void OnCollisionEnter(engine::Collider& other) override;
  bool IsCanSynthesis(const engine::Collider& other) const;
  static E_PropType GetSynthesisPropType() { return E_PropType::Bomb_cross; }

 private:
  /// Draws a merging bomb to a point, through whatever is in the way, and recycles it there.
  static void MoveAct(PropItem& target, engine::Vec3 posTarget, engine::Callback<> callback = {});

  /// What two queries find in the blast area grown by `margin`, each thing once.
  template <class Source, class InRectangle, class InCircle>
  auto Gather(const Source& source, InRectangle inRectangle, InCircle inCircle, engine::Vec3 center,
              float margin = 0) const;

  // The blast area is the union of two rectangles, given by their half sizes, and a circle. A size of 0 leaves one out.
  engine::Vec2 bombArea_line{1};
  engine::Vec2 bombArea_list{1};
  float bombArea_radius = 1;
};
