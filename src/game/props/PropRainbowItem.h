#pragma once

#include "game/props/HandHeld.h"
#include "game/props/PropItem.h"

/// The hand-held rainbow: it clears every fruit of one random kind.
class PropRainbowItem final : public HandHeld<PropItem> {
 public:
  void Trigger_InGame() override { StartRoutine(HandleProp_rainbow()); }
  /// Also refills the board.
  void TriggerEnd() override;

 private:
  engine::Routine HandleProp_rainbow();
};
