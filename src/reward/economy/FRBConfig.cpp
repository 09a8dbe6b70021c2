/*
 * Holds the tables of the local red-bag economy and answers lookups in them. A coin total is
 * turned into its distance from the next withdraw limit, and that distance picks the stage which
 * sets the worth of a red bag. The limits also yield the withdraw items and the index of a tier. A
 * separate list of intervals tells how many games are left until the next extra-withdraw chance.
 */
#include "reward/economy/FRBConfig.h"

#include <algorithm>

#include "reward/economy/Money.h"
#include "sdk_bridge/ads/IRPAdManager.h"

namespace RBSDKWrapper {

using namespace DaxNative::Ads;

namespace {

constexpr int kNone = -1;

constexpr FRBStageConfig Normal(int distance, int coins, int range, int adCoins, int adRange, int interval) {
  return {distance, coins, range, adCoins, adRange, interval};
}

// Leaves `coinsRange` and `adTimes` at -1. A red bag for a level is worth `kCoinsPerCent` at this
// stage, and one comes at every level.
constexpr FRBStageConfig Decreasing(int distance, int adCoins, int adRange, int decrease, int percent) {
  return {.coinsStage = distance,
          .coinsBase = kCoinsPerCent,
          .adCoinsBase = adCoins,
          .adCoinsRange = adRange,
          .passLvInterval = 1,
          .decreaseValue = decrease,
          .decreaseRate = percent};
}

// `coinsBase` stays at -1, so only videos have a worth at this stage.
constexpr FRBStageConfig AdOnly(int distance, int unpaidVideos) {
  return {.coinsStage = distance, .adCoinsBase = kCoinsPerCent, .passLvInterval = 1, .adTimes = unpaidVideos};
}

// Must run from the largest distance down, because Get takes the first row whose `coinsStage` is
// not above the distance. The row at 0 catches whatever is left just below a limit.
constexpr std::array kStages{
    Normal(1'900'000, 60'000, 10'000, 77'500, 27'500, kNone),
    Normal(1'600'000, 50'000, 10'000, 65'000, 25'000, kNone),
    Normal(1'350'000, 40'000, 10'000, 52'500, 22'500, kNone),
    Normal(1'150'000, 30'000, 10'000, 40'000, 20'000, 5),
    Normal(1'050'000, 20'000, 5'000, 33'750, 18'750, 5),
    Normal(975'000, 15'000, 5'000, 20'000, 10'000, 5),
    Normal(920'000, 11'000, 3'000, 18'000, 10'000, 5),
    Normal(720'000, 10'000, 2'000, 16'000, 8'000, 4),
    Normal(640'000, 8'000, 2'000, 15'500, 9'500, 4),
    Normal(460'000, 5'000, 2'000, 15'500, 12'500, 3),
    Normal(240'000, 4'000, 2'000, 14'000, 10'000, 3),
    Normal(220'000, 2'000, 1'000, 7'500, 4'500, 1),
    Normal(200'000, 750, 250, 3'250, 1'750, 1),
    Decreasing(100'000, 15'000, 500, 1'000, 100),
    Decreasing(60'000, 3'200, 200, 100, 100),
    Decreasing(50'000, 2'500, 100, 100, 100),
    Decreasing(2'000, 1'500, 0, 100, 20),
    AdOnly(1'800, 2),
    AdOnly(1'600, 3),
    AdOnly(1'200, 4),
    AdOnly(400, 5),
    AdOnly(100, 6),
    AdOnly(0, 10),
};
constexpr FRBStageConfig kOverStage = Normal(200'000, 750, 250, 3'250, 1'750, 1);

}  // namespace

void FRBConfig::InitDataCfg() {
  // Assigning replaces the old rows, so calling Init after the constructor doesn't double the
  // table.
  fRBConfig.assign(kStages.begin(), kStages.end());
  mRBStageConfigOver = kOverStage;
  Add(kOverStage);
  fRBStageWithdrawSpecialConfig = {{0, 3, 0}};
  // In the order of `frbWithdrawLimitArr`, so an index from GetFRBStageWithdrawIndex fits both. A
  // new limit needs a new tier here.
  fRBStageWithdrawConfigs = {{3, 80, 30}, {10, 80, 31}, {15, 80, 32}, {15, 80, 33}};
}

const FRBStageConfig& FRBConfig::Get(int coinTotal) const {
  const int limit = GetCoinState(coinTotal);
  // A total of 2'950'000 is 50'000 short of 3'000'000 and gets the row for 50'000. From 20'000'000
  // coins up no limit is left, so the last limit itself serves as the distance, which selects the
  // first row.
  const int distance = limit == kNone ? frbWithdrawLimitArr.back() : limit - coinTotal;
  const auto stage = std::ranges::find_if(fRBConfig, [=](const auto& each) { return each.coinsStage <= distance; });
  return stage != fRBConfig.end() ? *stage : mRBStageConfigOver;
}

int FRBConfig::GetCoinState(int coinTotal) {
  // Looks for a limit strictly above the total: with exactly 3'000'000 coins the next one is
  // 5'000'000. The search needs the limits in ascending order.
  const auto limit = std::ranges::upper_bound(frbWithdrawLimitArr, coinTotal);
  return limit != frbWithdrawLimitArr.end() ? *limit : kNone;
}

int FRBConfig::GetFRBStageWithdrawIndex(int coinsWithdraw) {
  // Only an exact limit matches: 5'000'000 gives 1, while 4'999'999 gives -1.
  const auto limit = std::ranges::find(frbWithdrawLimitArr, coinsWithdraw);
  return limit != frbWithdrawLimitArr.end() ? static_cast<int>(limit - frbWithdrawLimitArr.begin()) : kNone;
}

std::vector<WithDrawJsonMissionData> FRBConfig::GenerateFRBWithDrawListData() {
  std::vector<WithDrawJsonMissionData> items;
  for (const int limit : frbWithdrawLimitArr) {
    // `curMoney` is in cents, while `totalCount` keeps the limit in coins, the unit that
    // GetFRBStageWithdrawIndex looks up.
    items.push_back({.curMoney = limit / kCoinsPerCent,
                     .status = kItemLocked,
                     .taskType = WxWithDrawType::OnlyOnce,
                     .itemType = kVirtualItem,
                     .remainTimes = 1,
                     .totalCount = limit});
  }
  return items;
}

ExtraWithdrawProgress FRBConfig::GetExtraWithdrawNeedGameTimes(int playTimes) {
  // Takes whole intervals off the total until the rest fits into one. After 4 games the first 3
  // are taken off and 1 remains, so 2 of 3 are needed. After exactly 3 games the rest is 0, which
  // reports a chance as reached and 3 more to play.
  for (const int interval : extraWithdrawIntervalList) {
    if (playTimes < interval) return {interval - playTimes, interval, playTimes == 0};
    playTimes -= interval;
  }
  // The listed intervals add up to 52 games, and from there the last one repeats. After 54 games 2
  // are left over, so 3 of 5 are still needed.
  const int interval = extraWithdrawIntervalList.back();
  const int played = playTimes % interval;
  return {interval - played, interval, played == 0};
}

}  // namespace RBSDKWrapper
