#pragma once

#include <array>

#include "app_support/GameTest.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Canvas.h"
#include "game/App.h"
#include "game/fruits/FruitItemCtrl.h"
#include "game/level/GameCtrl.h"
#include "game/props/PropCtrl.h"
#include "game/save/DataManager.h"

/// The game, with ways to lay props and to press their buttons.
class PropTest : public GameTest {
 protected:
  using enum E_PropType;
  static constexpr std::array kHandHeld{Position, Bomb_Circle, Rainbow, Knife};
  /// Time for any prop to end, and for its effects to go back.
  static constexpr float kLongestAction = 5;

  /// An empty board on which pieces stay where they are put.
  void StartWeightless(const Layout& layout = {"501_99", {}, 0, "101_10"}) {
    StartBoard(layout);
    engine::Physics().setGravity({0, 0});
  }

  static PropItem& Lay(E_PropType type, float x, float y) {
    return *App::PropCtrl().GeneratePropByType(type, OnBoard(x, y));
  }
  static FruitRef LayFruit(int typeId, float x, float y) {
    return App::FruitItemCtrl().GenerateFruitItem(std::to_string(typeId), OnBoard(x, y));
  }
  void Fire(const PropItem& prop) {
    Step(2);
    Tap(prop);
  }

  void Press(E_PropType type) { pointer.Tap(engine::LocalToScreenPoint(*PropCtrl::ButtonOf(type))); }
  static bool IsInUse(E_PropType type) { return PropCtrl::ButtonOf(type)->Get<PropItem>()->isDie(); }
  static int Stock(E_PropType type) { return App::DataManager().GetPropNumByType(type); }
  static int CountOf(int typeId) { return static_cast<int>(App::FruitItemCtrl().GetTargetGroupByType(typeId).size()); }
};
