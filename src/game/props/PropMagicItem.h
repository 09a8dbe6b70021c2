#pragma once

#include "game/fruits/FruitItem.h"
#include "game/props/PropItem.h"

namespace engine {
class Atlas;
class SpriteRenderer;
}  // namespace engine

/// A board prop that turns four to six fruits of other kinds into its own.
class PropMagicItem final : public PropItem {
 public:
  static void Describe(engine::Fields<PropMagicItem>& fields);

  /// Gives it its kind, a fruit code, and the look of that fruit type.
  void RefreshSprite(int inTypeId);

  void TriggerBegin_Effects() override;
  void Trigger_InGame() { StartRoutine(HandleProp_rainbow()); }

 private:
  engine::Routine HandleProp_rainbow();

  const engine::Atlas* spriteAtlas = nullptr;
  engine::Ref<engine::SpriteRenderer> spItem;
  int typeId = -1;
};
