#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

/// The root of a level's layout. It also hosts the routines of the board, which thereby end with the level.
class Theme final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<Theme>& fields);

  /// Lays the cup points out for the level's orders, and hands its limits over. Throws Error when it has no layout
  /// with a point for each order.
  void Init();
  /// Takes the orders, the mix and the drop tables from its own texts. Throws Error for a malformed one.
  void PreInitTaskData();

  engine::Ref<engine::SceneObject> fruitContainer;
  engine::Ref<engine::SceneObject> fruitMask;
  engine::Ref<engine::SceneObject> curPointRoot;
  engine::Ref<engine::SceneObject> barrierContainer;
  /// Marks the bottom of the layout.
  engine::Ref<engine::SceneObject> posMin;

 private:
  void OnCreate() override;

  /// The templates of the cup points for one, two and three orders.
  std::vector<engine::Ref<engine::SceneObject>> cupPointList;
  /// The most pieces on the board, and the number of fruits that a refill aims at.
  int maxItemNum = 55;
  int initFruitNum = 45;

  // The level data of a theme that is played without a row in the level table.
  std::string juiceInfo;
  std::string fruits;
  std::string magicBottle;
  std::string juicer;
  std::string newFruit;
};
