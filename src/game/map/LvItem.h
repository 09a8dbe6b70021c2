#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Text;
}
class UIAtlasFrame;
class UIFrameIndex;

/// A level's slot on the map: its number, best stars and new fruit, and whether it is passed, current or locked.
class LvItem final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<LvItem>& fields);

  /// `lv` counts from 0.
  void Refresh(int lv);
  /// Starts the level, unless it is locked.
  void OnBtnLv();

 private:
  void RefreshStars();
  void RefreshNewFruit();
  void RefreshState();
  void EnableImgItemMove(bool on);

  engine::Ref<engine::Text> txtLv;
  engine::Ref<engine::SceneObject> starRoot;
  engine::Ref<UIFrameIndex> fiItemState;
  engine::Ref<engine::SceneObject> goNewFruit;
  engine::Ref<UIAtlasFrame> afFruit;
  engine::Ref<engine::SceneObject> goLock;
  engine::Ref<engine::SceneObject> psWater;
  engine::Ref<engine::SceneObject> goPoint;
  int mRecordMaxLv = 0;
  int mLv = 0;
};
