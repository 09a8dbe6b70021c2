/*
 * Turns cleared groups into points, bar fill, stage and stars, and a passed level into a saved
 * record and reward counts. Init clears the score state, ScoreDirty then adds group after group,
 * and NextLv closes the level. NextLv still reads the score for the stars, so it has to run before
 * the next Init.
 */
#include "game/level/GameData.h"

#include "foundation/events/GlobalEvent.h"
#include "game/App.h"
#include "game/props/E_PropType.h"
#include "game/save/DataManager.h"
#include "reward/economy/FRBDataManager.h"
#include "reward/economy/FRBManager.h"
#include "reward/events/RBEventManager.h"
#include "reward/hub/RBManager.h"

using namespace engine;
using namespace DaxEvents;
using namespace RBSDKWrapper;

namespace {

constexpr int kLowStock = 2;
constexpr int kDailyProps = 3;
constexpr std::int64_t kMillisPerSecond = 1000;

// Counts the thresholds reached, less one to make an index: 8500 passes 4000 and 8000 and gives 1,
// while 3999 gives -1.
int StageOf(int score) {
  return static_cast<int>(std::ranges::count_if(GameData::scoreStage, [=](int stage) { return score >= stage; })) - 1;
}

void CountGameForRewards() {
  FRBDataManager& record = FRBDataManager::I();
  record.setGamePlayTimes(record.gamePlayTimes() + 1);
  RBManager::I().AdDensityCurDirty(RBManager::E_DensityType::PassLv, 1, true);
  if (FRBManager::I().GetExtraWithdrawNeedGameTimes().reached) {
    record.AddExtraWithdrawChance(Time().utcMillis() + FRBManager::I().extraInterval() * kMillisPerSecond);
  }
  RBEventManager::Dispatcher(RBEvents::NextLv);
}

}  // namespace

void GameData::Init() {
  mScore = 0;
  stageIndex = -1;
  scorePg = 0;
}

void GameData::ScoreDirty(int groupSize) {
  // Three fruits give 30 + 40 + 50 = 120; from the eighth on, each adds the last entry, 140.
  for (int i = 0; i < groupSize; ++i) mScore += scoreGainArr[std::min<std::size_t>(i, scoreGainArr.size() - 1)];
  scorePg = Clamp01(static_cast<float>(mScore) / scoreStage.back());
  const int stage = StageOf(mScore);
  const bool isNewStage = std::exchange(stageIndex, stage) != stage;
  GlobalEvent::Dispatcher(GlobalEvents::Data_Score_Dirty, isNewStage ? stage : -1);
}

int GameData::GetStarNum(int score) { return std::max(StageOf(score) + 1, 1); }

void GameData::setLv(int lv) { mLv = std::max(lv, 0) % mMaxLv; }

// The passed level is kept before setLv moves on, since the stars belong to it. After level 199
// the number wraps to 0, and the comparison keeps the saved record from falling.
void GameData::NextLv() {
  const int passed = mLv;
  setLv(passed + 1);
  DataManager& save = App::DataManager();
  if (save.Lv() < mLv) save.setLv(mLv);
  CountGameForRewards();
  save.LvStarLevelDirty(passed, GetStarNum(mScore));
}

void GameData::ResetPropData() {
  DataManager& save = App::DataManager();
  for (const auto type : {E_PropType::Rainbow, E_PropType::Position, E_PropType::Knife, E_PropType::Bomb_Circle}) {
    if (save.GetPropNumByType(type) <= kLowStock) save.PropDirty(type, kDailyProps);
  }
}
