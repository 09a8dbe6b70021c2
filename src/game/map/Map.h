#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class RecycledItem;
class RecyclingGrid;
class ScrollView;
class Text;
}  // namespace engine
class Package;

/// The levels as a journey by sea, from the bottom upwards. It reaches a little beyond the player's highest level.
class Map final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<Map>& fields);

  /// Sails to the highest level reached.
  void Open();
  void Close() { object().SetActive(false); }
  /// Any level that starts closes the map.
  void InitGame() { Close(); }
  void OnBtnClick(engine::SceneObject& trsTarget);
  engine::RecycledItem* OnGetItemByRowColumn(engine::RecyclingGrid& gridView, int itemIndex, int row, int column);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  void RefreshMap();
  /// Glides until that point of the content is as near the middle of the view as the ends allow.
  void Nevigate(engine::Vec2 itemPos);

  engine::Ref<engine::RecyclingGrid> mGridView;
  engine::Ref<engine::SceneObject> trsContent;
  engine::Ref<engine::SceneObject> trsScoreRoot;
  engine::Ref<engine::SceneObject> trsRBInfoRoot;
  engine::Ref<engine::SceneObject> trsFRBInfoRoot;
  engine::Ref<Package> goPackage;  // the pattern of every package
  engine::Ref<engine::Text> txtLv;
  engine::Ref<engine::ScrollView> scrollRect;
  engine::Tween voyage;
  int mPackageItemCount = 0;
  int mPackageNums = 0;
  bool mIsFrist = true;
};
