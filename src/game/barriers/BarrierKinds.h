#pragma once

#include <string_view>
#include <vector>

#include "game/barriers/BarrierFragileBase.h"
#include "game/fruits/FruitItem.h"

namespace engine {
class Atlas;
class SpriteRenderer;
}  // namespace engine

/// Ice: it cracks, shrinks and shatters.
class BarrierFragileItem final : public BarrierFragileBase {
 private:
  void RefreshSprite() override;
  void HandleBroken() override;
};

/// Squeezes five drops into the cup of its order when it breaks.
class BarrierJuicer final : public BarrierFragileBase {
 public:
  static void Describe(engine::Fields<BarrierJuicer>& fields);

  void Init() override;

  /// The fruit code of its juice.
  int juicerTypeId = 0;

 private:
  void RefreshSprite() override;
  void HandleBroken() override;
  void RefreshWaterColor();

  /// The ring's looks, by hits left.
  std::vector<const engine::Sprite*> spriteBrokenArr;
  engine::Ref<engine::SpriteRenderer> spriteItem;
  engine::Ref<engine::SpriteRenderer> spriteSuffer;
  engine::Ref<engine::SpriteRenderer> spriteCircle;
};

/// A bottle that turns a few fruits into its own kind when it breaks.
class BarrierMagicItem final : public BarrierFragileBase {
 public:
  static void Describe(engine::Fields<BarrierMagicItem>& fields);

  int typeId = -1;

 private:
  void RefreshSprite() override;
  void HandleBroken() override;
  engine::Routine ConvertFruits();

  const engine::Atlas* spriteAtlas = nullptr;
  engine::Ref<engine::SpriteRenderer> spItem;
};

/// Holds a reward.
class BarrierRedBag final : public BarrierFragileBase {
 private:
  void RefreshSprite() override {}
  void HandleBroken() override;
};

/// A shell round a fruit, which it lets go when it breaks.
class ItemUnshelled final : public BarrierFragileBase {
 public:
  enum class E_ItemUnshelledType { Fruit };

  static void Describe(engine::Fields<ItemUnshelled>& fields);

 private:
  void OnStart() override;
  void RefreshSprite() override;
  void HandleBroken() override;
  /// The name of the held fruit's sprite, which is its code; empty without one.
  std::string_view HeldFruit() const;

  E_ItemUnshelledType unshelledType = E_ItemUnshelledType::Fruit;
  /// The pieces of the shell.
  std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
  /// The fruit inside; its sprite is named after its code.
  engine::Ref<engine::SpriteRenderer> spriteItem;
};
