#pragma once

#include <vector>

#include "engine/particles/ParticleSystem.h"

/// Makes a prop one that sits on a HUD button, whose effects show for as long as it is in use.
template <class Prop>
class HandHeld : public Prop {
 public:
  static void Describe(engine::Fields<HandHeld>& fields) {
    fields.template Inherit<Prop>().Add("particleTrigger", &HandHeld::particleTrigger);
  }

  void TriggerBegin_Effects() final {
    Trigger_ButtonState(true);
    Trigger_InGame();
  }
  void TriggerEnd() override {
    Prop::TriggerEnd();
    Trigger_ButtonState(false);
  }

  /// Starts its action on the board.
  virtual void Trigger_InGame() = 0;
  virtual void Trigger_ButtonState(bool isEnable) {
    for (engine::ParticleSystem* effect : particleTrigger) effect->object().SetActive(isEnable);
  }

 private:
  std::vector<engine::Ref<engine::ParticleSystem>> particleTrigger;
};
