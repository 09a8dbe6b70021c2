/*
 * Fills one package by giving its slots consecutive levels: with 10 slots, package 2 starts at
 * level 20.
 */
#include "game/map/Package.h"

#include "game/map/LvItem.h"
#include "widgets/index/UIFrameIndex.h"

using namespace engine;

void Package::Describe(Fields<Package>& fields) {
  fields.Add("trsLvRoot", &Package::trsLvRoot)
      .Add("islands", &Package::islands)
      .Add("mPackageIndex", &Package::mPackageIndex);
}

void Package::Refresh(int packageIndex) {
  mPackageIndex = packageIndex;
  RefreshSelf();
}

void Package::RefreshSelf() {
  int lv = mPackageIndex * trsLvRoot->childCount();
  for (SceneObject* slot : trsLvRoot->children()) slot->Get<LvItem>()->Refresh(lv++);

  // The turn carries on from the package before: with 3 islands of 4 pictures each, package 0
  // shows 0, 1, 2 and package 1 shows 3, 0, 1.
  int turn = mPackageIndex * static_cast<int>(islands.size());
  for (UIFrameIndex* island : islands) island->setIndex(turn++ % static_cast<int>(island->sprites.size()));
}
