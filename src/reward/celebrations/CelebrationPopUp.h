#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class ParticleSystem;
class ShineEffect;
class Text;
}  // namespace engine

/// Fireworks over good news, then a button that leads to the withdraw window. It is no dialog: its Animator, in the
/// state named after the pop-up's type, brings it in and calls Effect.
class CelebrationPopUp : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<CelebrationPopUp>& fields);

  void Open();
  void Close() { object().SetActive(false); }
  void Effect();
  void BtnClose();
  void BtnSure();

 private:
  engine::Routine PlayEffect();

  engine::Ref<engine::SceneObject> btnRoot;
  engine::Ref<engine::ParticleSystem> psEffect;
  engine::Ref<engine::ShineEffect> shine;
  engine::Ref<engine::Text> txtValue;
};

/// The first withdrawal is within reach.
class UIRBFirstWithdrawTip final : public CelebrationPopUp {
 public:
  static void Describe(engine::Fields<UIRBFirstWithdrawTip>& fields) { fields.Inherit<CelebrationPopUp>(); }
};

/// Yesterday's earnings have arrived.
class UIRBEarningsYesterday final : public CelebrationPopUp {
 public:
  static void Describe(engine::Fields<UIRBEarningsYesterday>& fields) { fields.Inherit<CelebrationPopUp>(); }
};
