#pragma once

#include "game/props/HandHeld.h"
#include "game/props/PropItem.h"

/// The hand-held mixer: it whirls all loose pieces through the middle, and sets the fruits down sorted by kind.
class PropPositionItem final : public HandHeld<PropItem> {
 public:
  void Trigger_InGame() override;
  void TriggerIn(engine::Vec3 /*posCenter*/, float /*deltaTime*/) override { StartRoutine(HandleProp_position()); }

 private:
  engine::Routine HandleProp_position();
};
