#pragma once

#include "engine/scene/Behaviour.h"
#include "game/level/S_TaskInfo.h"

namespace engine {
class Text;
}
class UIAtlasFrame;

/// The label of a cup on the HUD: the fruit that is ordered, and how many more are wanted.
class UICupItem final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UICupItem>& fields);

  /// Takes an order. Its picture and count stay hidden until ActiveFruitItem.
  void Init(S_TaskInfo taskInfo);
  void CupDirty(S_TaskInfo taskInfo);
  void ActiveFruitItem(bool isActive);

  int typeId = -1;
  /// The world position and the local scale of the picture.
  engine::Vec3 fruitOriginPos{0};
  engine::Vec3 fruitOriginScale{1};

 private:
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::Text> txtNum;
  engine::Ref<UIAtlasFrame> uIAtlasFrame;
  engine::Ref<engine::SceneObject> goNewTag;
};
