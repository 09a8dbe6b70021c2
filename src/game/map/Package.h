#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

class UIFrameIndex;

/// One stretch of the map, with a slot for each of a run of levels.
class Package final : public engine::Component {
 public:
  static void Describe(engine::Fields<Package>& fields);

  void Refresh(int packageIndex);
  void RefreshSelf();

  /// Each child carries an LvItem.
  engine::Ref<engine::SceneObject> trsLvRoot;
  int mPackageIndex = 0;

 private:
  std::vector<engine::Ref<UIFrameIndex>> islands;  // they take their pictures in turn, so stretches differ
};
