/*
 * Draws fruits by weight from the level's mix, takes them from a pool and keeps two records by
 * kind: the fruits on the board and the live ones among them. Counting is separate from making: a
 * drawn fruit counts from the draw on, before it exists, and PutTarget takes one off again. Both
 * records are searched by a fruit's current typeId, so a fruit has to leave them before its code
 * changes.
 */
#include "game/fruits/FruitItemCtrl.h"

#include "engine/tween/Tween.h"
#include "game/App.h"
#include "game/level/CodePairs.h"
#include "game/pools/E_EasyPollType.h"
#include "game/pools/EasyPoolMgr.h"
#include "game/scene/NodeRecordCtrl.h"

using namespace engine;

namespace {

constexpr float kShrunkScale = 0.5f;
constexpr float kShrinkTime = 0.1f;

}  // namespace

void FruitItemCtrl::Reset() {
  isEnable = false;
  fruitInfo.clear();
  mFruitTotalRate = fruitNum = fruitNumNeed = fruitNumMax = 0;
  fruitArr.Clear();
  fruitLifeArr.Clear();
  typeIdArr.clear();
}

void FruitItemCtrl::GenerateFruitData(std::string_view strFruit) {
  fruitInfo.clear();
  mFruitTotalRate = fruitNum = 0;
  for (const auto [code, weight] : ParseCodePairs("fruits", strFruit)) {
    fruitInfo.push_back(S_FruitInfo::Of(code, weight));
    mFruitTotalRate += weight;
  }
  isEnable = true;
}

S_FruitInfo FruitItemCtrl::GetFruitInfoByType(int type) const {
  const auto last = std::ranges::find(fruitInfo.rbegin(), fruitInfo.rend(), type, &S_FruitInfo::type);
  return last != fruitInfo.rend() ? *last : S_FruitInfo{};
}

S_FruitInfo FruitItemCtrl::GetFruitInfoRandom() {
  Count(+1);
  int ticket = Random().Int(0, mFruitTotalRate);
  for (const S_FruitInfo& entry : fruitInfo) {
    // With weights 30 and 10, a ticket of 35 falls to 5 and then to -5, so the second entry is
    // returned.
    ticket -= entry.rate;
    if (ticket <= 0) return entry;
  }
  return {};
}

Vec3 FruitItemCtrl::RandomSpawnPoint(Vec2 spread) {
  Vec3 point = App::NodeRecordCtrl().fruitMask->transform().position();
  point.x += Random().Real(-spread.x, spread.x);
  point.y += Random().Real(-spread.y, spread.y);
  return point;
}

void FruitItemCtrl::GenerateFruitItem() {
  const S_FruitInfo info = GetFruitInfoRandom();
  GenerateFruitItemByInfo(info, RandomSpawnPoint());
}

FruitItem& FruitItemCtrl::GenerateFruitItem(std::string_view strName, Vec3 posTarget) {
  const S_FruitInfo info = GetFruitInfo(ParseFruitCode("fruit", strName));
  // Counted here because no draw has done it, and GenerateFruitItemByInfo does not.
  Count(+1);
  return GenerateFruitItemByInfo(info, posTarget);
}

FruitItem& FruitItemCtrl::GenerateFruitItemByInfo(S_FruitInfo info, Vec3 posW) {
  FruitItem& fruit = GetTargetByInfo(info);
  fruit.object().SetParent(App::NodeRecordCtrl().fruitContainer);
  fruit.transform().setPosition(posW);
  return fruit;
}

FruitItem& FruitItemCtrl::GetTargetByInfo(S_FruitInfo info) {
  FruitItem& fruit = *App::EasyPoolMgr()->GetTarget(E_EasyPollType::FruitItem)->Get<FruitItem>();
  // Comes before the recording: AddToRecord files a fruit as live only if it is not dead, and one
  // from the pool was marked dead when it was put away.
  fruit.Init(info);
  AddToRecord(fruit.typeId, fruit);
  if (std::ranges::count(typeIdArr, fruit.typeId) == 0) typeIdArr.push_back(fruit.typeId);
  return fruit;
}

void FruitItemCtrl::PutTarget(FruitItem& fruit) {
  if (!fruitArr.Erase(fruit.typeId, &fruit)) return;
  // Callers mark it dead first, but a magic's light may have brought it back to life since its clearing claimed it.
  // Left live, it could be tapped and scored again while it shrinks, and the live records would keep it once gone.
  fruit.setIsDie(true);
  // From here on every FruitRef taken earlier reads as null and no longer equals this fruit, so
  // both records had to be searched before this.
  ++fruit.departures;
  Count(-1);

  const auto putAway = [&fruit] {
    fruit.ShowHitState(false);
    App::EasyPoolMgr()->PutTarget(E_EasyPollType::FruitItem, &fruit.object());
  };
  tween::Kill(fruit);  // its pulse
  tween::Scale(fruit.object(), kShrunkScale, kShrinkTime).OnComplete({&fruit, putAway});
}

void FruitItemCtrl::PutTargetLife(FruitItem& fruit) { fruitLifeArr.Erase(fruit.typeId, &fruit); }

void FruitItemCtrl::AddToRecord(int typeId, FruitItem& fruit) {
  fruitArr[typeId].emplace_back(fruit);
  if (!fruit.isDie()) fruitLifeArr[typeId].emplace_back(fruit);
}

void FruitItemCtrl::RemoveFromRecord(int typeId, FruitItem& fruit) {
  fruitArr.Erase(typeId, &fruit);
  fruitLifeArr.Erase(typeId, &fruit);
}

void FruitItemCtrl::Convert(FruitItem& fruit, int typeId) {
  // Has to precede Init, which overwrites the code that the records are searched by. The fruit
  // does not depart, so FruitRefs to it stay valid and the count stands.
  RemoveFromRecord(fruit.typeId, fruit);
  fruit.Init(S_FruitInfo::Of(typeId, fruit.fruitInfo().rate));
  AddToRecord(typeId, fruit);
}

void FruitItemCtrl::Count(int change) {
  fruitNum += change;
  // Goes below zero when more fruits are counted than the maximum.
  fruitNumNeed = fruitNumMax - fruitNum;
}
