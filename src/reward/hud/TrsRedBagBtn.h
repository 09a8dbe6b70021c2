#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Image;
}

/// The picture of the open-red-bag button: two wobbling bags over the bar that combos fill.
class TrsRedBagBtn final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<TrsRedBagBtn>& fields);

  void RBConstOpenRBPg_Dirty() { StartRoutine(FollowProgress()); }

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Rocks the bag between two angles and then squashes it, for ever.
  void Wobble(engine::SceneObject& bag, float from, float to, engine::Callback<> onSquashed);
  void Burst();
  engine::Routine FollowProgress();

  engine::Ref<engine::SceneObject> trsRedBagL;
  engine::Ref<engine::SceneObject> trsRedBagR;
  engine::Ref<engine::SceneObject> psBombRedBag;
  engine::Ref<engine::Image> imgPg;
};
