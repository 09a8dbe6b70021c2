#pragma once

#include "game/props/PropItem.h"

namespace engine {
class Atlas;
}

/// A gift box on the board. It opens into a bomb, or into one use of a hand-held prop.
class PropBox final : public PropItem {
 public:
  static void Describe(engine::Fields<PropBox>& fields);

  void TriggerBegin_Effects() override;
  void TriggerIn(engine::Vec3 posCenter, float deltaTime) override;

  /// Draws the prize and hands it over.
  void Act();
  void GenerateBombInGame(E_PropType type);
  void GenerateProp(E_PropType type);

 private:
  engine::Routine DestroySelf(float dt);

  const engine::Atlas* spriteAtlasProp = nullptr;
  std::vector<E_PropType> propArr{E_PropType::Bomb_line,   E_PropType::Bomb_cross, E_PropType::Position,
                                  E_PropType::Bomb_Circle, E_PropType::Rainbow,    E_PropType::Knife};
};
