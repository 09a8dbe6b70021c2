/*
 * Shows the levels as a recycled column of packages and glides to the player's highest level. Open
 * counts the slots in the pattern package, and RefreshMap uses that count to find the package and
 * slot, size the grid and work out the point that Nevigate aims for. The grid calls back into
 * OnGetItemByRowColumn to fill each package it needs. While enabled, the map listens for
 * Game_Start and closes itself.
 */
#include "game/map/Map.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/RecyclingGrid.h"
#include "engine/ui/controls/ScrollView.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/windows/UIManager.h"
#include "game/App.h"
#include "game/hud/ScoreBlock.h"
#include "game/level/GameCtrl.h"
#include "game/level/GameData.h"
#include "game/map/Package.h"
#include "game/map/SVCtrl.h"
#include "game/save/DataManager.h"
#include "game/windows/UIUserSetting.h"
#include "reward/events/RBEventManager.h"
#include "reward/events/RBEvents.h"
#include "reward/hud/FRBInfoRoot.h"
#include "reward/hud/RBInfoRoot.h"

using namespace engine;
using namespace DaxEvents;
using namespace RBSDKWrapper;

namespace {

constexpr int kFewestPackages = 2;
constexpr int kSlotThatRevealsNextPackage = 4;
constexpr float kVoyageTime = 0.8f;

}  // namespace

void Map::Describe(Fields<Map>& fields) {
  fields.Add("mGridView", &Map::mGridView)
      .Add("trsContent", &Map::trsContent)
      .Add("trsScoreRoot", &Map::trsScoreRoot)
      .Add("trsRBInfoRoot", &Map::trsRBInfoRoot)
      .Add("trsFRBInfoRoot", &Map::trsFRBInfoRoot)
      .Add("goPackage", &Map::goPackage)
      .Add("txtLv", &Map::txtLv)
      .Method("OnBtnClick", &Map::OnBtnClick);
}

void Map::OnCreate() {
  scrollRect = mGridView->scrollView();
  UIManager::AddBtnListener(object());
}

void Map::OnEnable() { GlobalEvent::Addlistener(GlobalEvents::Game_Start, this, &Map::InitGame); }

// Ends a glide that is still running, so it does not go on moving the scroll view of a closed map.
void Map::OnDisable() {
  GlobalEvent::RemoveTarget(*this);
  voyage.Kill();
}

void Map::OnStart() {
  if (trsRBInfoRoot->activeSelf()) trsRBInfoRoot->Get<RBInfoRoot>()->RequestWithDrawTaskState_Succ();
  if (trsFRBInfoRoot->activeSelf()) trsFRBInfoRoot->Get<FRBInfoRoot>()->RequestWithDrawTaskState_Succ();
  PlaceScoreBlock(*trsScoreRoot);
}

void Map::Open() {
  // Must come before RefreshMap, which divides by this count; the pattern therefore needs at least
  // one slot.
  mPackageItemCount = goPackage->trsLvRoot->childCount();
  RefreshMap();
  txtLv->setText(std::to_string(App::DataManager().Lv() + 1));
  RBEventManager::Dispatcher(RBEvents::RB_Refresh);
  RBEventManager::Dispatcher(RBEvents::FRB_Refresh);
  Log("Map: Open");
}

void Map::OnBtnClick(SceneObject& trsTarget) {
  if (trsTarget.name() == "btnBack") {
    Close();
    // Behind the map lies the empty board of the level just passed, which takes no presses.
    if (App::GameCtrl().isTaskComplete) GlobalEvent::Dispatcher(GlobalEvents::Game_Start);
  } else if (trsTarget.name() == "btnHeader") {
    App::UIManager()->OpenWindow<UIUserSetting>()->Open();
  }
}

// There is one package to an item, so the item index is the package index and row and column are
// not needed.
RecycledItem* Map::OnGetItemByRowColumn(RecyclingGrid& gridView, int itemIndex, int /*row*/, int /*column*/) {
  RecycledItem& item = gridView.NewItem("package");
  item.isInitialised = true;
  item.object().Get<Package>()->Refresh(itemIndex);
  return &item;
}

void Map::RefreshMap() {
  const int lv = App::DataManager().Lv();
  const int package = lv / mPackageItemCount;
  const int slot = lv % mPackageItemCount;
  // With 10 slots to a package, level 23 is slot 3 of package 2 and shows 3 packages; level 24 is
  // slot 4 and reveals a fourth. Level 0 still shows 2.
  const int reached = std::max(package + 1, kFewestPackages) + (slot >= kSlotThatRevealsNextPackage ? 1 : 0);
  const int packages = std::min(reached, GameData::mMaxLv / mPackageItemCount);  // none after the last level

  // The grid is initialised on the first opening only; later ones just change its count. The old
  // count is compared before it is overwritten below.
  if (std::exchange(mIsFrist, false)) {
    mGridView->Init(packages, this, &Map::OnGetItemByRowColumn);
  } else {
    mGridView->SetItemCount(packages, packages != mPackageNums);
  }
  mPackageNums = packages;

  const Rect stretch = goPackage->transform().rect();
  const Vec2 inPackage = goPackage->trsLvRoot->Child(slot)->transform().localPosition();
  // Height of the package's lower edge above the foot of the content. Subtracting the rectangle's
  // lower bound then makes the slot's height independent of the pivot: with packages 1000 high, a
  // lower bound of -500 and a slot at -200, package 2 gives 2000 - 200 + 500 = 2300.
  const float foot = static_cast<float>(package) * stretch.size().y;
  Nevigate({inPackage.x, foot + inPackage.y - stretch.min.y});
}

// Only the vertical rate is used. The former glide is killed first, or two would pull at the same
// position; the new one starts from wherever the view stands.
void Map::Nevigate(Vec2 itemPos) {
  const Vec3 aim = trsContent->transform().TransformPoint({itemPos.x, itemPos.y, 0});
  const float to = SVCtrl::GetSVPointPosRate(aim, *scrollRect).y;
  const auto sail = [this](float rate) { scrollRect->setVerticalNormalizedPosition(rate); };
  voyage.Kill();
  voyage = tween::Number(*this, scrollRect->verticalNormalizedPosition(), to, kVoyageTime, sail);
}
