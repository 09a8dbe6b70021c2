#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class ParticleSystem;
}

/// Wobbles the icon of the more-games button, for as long as that is shown.
class BtnMoreGameUIAnim final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<BtnMoreGameUIAnim>& fields);

  void PlayAnim();

 private:
  void OnEnable() override { PlayAnim(); }
  void OnDisable() override;

  engine::Ref<engine::SceneObject> rbIcon1;
  engine::Ref<engine::ParticleSystem> rbEffect;
};

/// Wobbles the two red bags of the promotion's button, and lets money peep out of them.
class OpenActivityBtnAnim final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<OpenActivityBtnAnim>& fields);

 private:
  void OnStart() override;

  engine::Ref<engine::SceneObject> rbIcon1, rbIcon2;
  engine::Ref<engine::SceneObject> money1, money2, money3;
  engine::Ref<engine::ParticleSystem> rbEffect;
};
