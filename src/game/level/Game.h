#pragma once

#include "engine/scene/Behaviour.h"

/// The root of the game scene: registers its parts, hands taps to the level controller and runs the game's loop.
class Game final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<Game>& fields);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  void OnFruitClick(engine::SceneObject& fruit);
  void OnPropClick(engine::SceneObject& prop);
  void SwitchCustomer();

  engine::Ref<engine::SceneObject> cupRoot;
  engine::Ref<engine::SceneObject> themeRoot;
  engine::Ref<engine::SceneObject> bgRoot;
  engine::Ref<engine::SceneObject> fruitMask;
  engine::Ref<engine::SceneObject> trsTable;
  engine::Ref<engine::SceneObject> customerRoot;
  /// The look of the customer at the counter.
  int roleFrameIndex = 0;
};
