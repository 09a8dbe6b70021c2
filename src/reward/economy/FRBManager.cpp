#include "reward/economy/FRBManager.h"

#include <algorithm>

#include "reward/economy/FRBDataManager.h"
#include "reward/economy/Money.h"

namespace RBSDKWrapper {

using engine::Random;

namespace {

constexpr int kPercent = 100;
/// A video's pay is not decreased once it is below this.
constexpr int kDecreaseFloor = 200;
/// From this total on, the new user's gift is an ordinary red bag.
constexpr int kNoLongerNew = 1'000'000;

/// The share of a video's pay that each slot level gives, in percent.
constexpr std::array turntableRate{100, 70, 40};
/// The turntable gives coins only this far from a limit: the first times for sure, then by chance.
constexpr int kTurntableCoinsDistance = 1'350'000;
constexpr int kSureTurntableCoins = 2;
constexpr float kTurntableCoinsChance = 0.35f;

FRBDataManager& Record() { return FRBDataManager::I(); }

/// From `from` up to but never `to`; `from` when there is nothing between.
int Draw(int from, int to) { return to > from ? Random().Int(from, to) : from; }

int Spread(int base, int range) { return range > 0 ? base + Draw(-range, range) : base; }

/// How far beyond the next limit an extra withdrawal lies: the closer the player is to that, the further.
int DrawExtraMargin(const FRBStageConfig& stage) {
  if (stage.coinsStage >= 20'000) return Draw(50'000, 300'000);
  if (stage.coinsBase >= 400) return Draw(300'000, 800'000);
  if (stage.coinsBase >= 100) return Draw(1'200'000, 1'600'000);
  return Draw(2'200'000, 2'600'000);
}

}  // namespace

void FRBManager::Init() {
  if (std::exchange(mIsInit, true)) return;
  Record().Init();
  RefreshConfigStage();
  fRBWithDrawListConfig = FRBConfig::GenerateFRBWithDrawListData();
}

void FRBManager::RefreshConfigStage() {
  const FRBStageConfig old = std::exchange(mConfigCur, FRBConfig::I().Get(coinsTotal()));
  if (mConfigCur.passLvInterval > 0) Record().PassLvLeftNumDirty(mConfigCur.passLvInterval);
  if (mConfigCur.adTimes > 0) Record().setAdLeftNum(mConfigCur.adTimes);
  if (mConfigCur.coinsStage != old.coinsStage || mConfigCur.decreaseRate <= 0) Record().setDecorateTimes(0);
  ApplyDecreases();
}

void FRBManager::ApplyDecreases() {
  for (int i = 0; i < Record().decorateTimes() && mConfigCur.adCoinsBase >= kDecreaseFloor; ++i) {
    if (Draw(0, kPercent) < mConfigCur.decreaseRate) mConfigCur.adCoinsBase -= mConfigCur.decreaseValue;
  }
}

void FRBManager::CheckFRBDecrease() {
  if (mConfigCur.decreaseRate > 0) Record().setDecorateTimes(Record().decorateTimes() + 1);
}

int FRBManager::coinsTotal() const { return Record().coinsTotal(); }

void FRBManager::CoinsDirty(int value) {
  Record().setCoinsTotal(Saturate(std::int64_t{coinsTotal()} + value));
  // A refresh restarts the count-downs, so within a stage it is made only where decreases wait for one.
  const bool isNewStage = FRBConfig::I().Get(coinsTotal()).coinsStage != mConfigCur.coinsStage;
  if (isNewStage || mConfigCur.decreaseRate > 0) RefreshConfigStage();
}

float FRBManager::SwitchCoinsToMoney(int coins) {
  const int cents = coins / kCoinsPerCent;
  return static_cast<float>(static_cast<double>(cents) / kCentsPerYuan);
}

int FRBManager::GetPassLvCoins() {
  coinsPassLv = IsConditionVideo() ? 0 : Spread(mConfigCur.coinsBase, mConfigCur.coinsRange);
  return coinsPassLv;
}

int FRBManager::GetPassLvAdCoins() {
  coinsAdPassLv = IsConditionVideo() ? CheckAdCoins() : RollAdCoins();
  return coinsAdPassLv;
}

int FRBManager::RollAdCoins() const {
  const int coins = Spread(mConfigCur.adCoinsBase, mConfigCur.adCoinsRange);
  if (mConfigCur.adCoinsRange <= 0 || coins >= coinsPassLv) return coins;
  // A video must not pay less than the red bag that it replaces.
  return coinsPassLv + Draw(coinsPassLv, mConfigCur.adCoinsBase + mConfigCur.adCoinsRange);
}

int FRBManager::CheckAdCoins() {
  const int left = Record().adLeftNum();
  if (left >= 0) Record().setAdLeftNum(left == 0 ? mConfigCur.adTimes : left - 1);
  return left == 0 ? mConfigCur.adCoinsBase : 0;
}

bool FRBManager::IsCanGetCoin() {
  if (!IsConditionVideo()) return true;
  const int left = Record().adLeftNum();
  if (left > 0) Record().setAdLeftNum(left - 1);
  return left == 0;
}

int FRBManager::CheckShowPassLvPopUp() {
  if (IsConditionVideo()) return -1;
  const int left = Record().passLvLeftNum();
  if (left >= 0) Record().PassLvLeftNumDirty(left == 0 ? mConfigCur.passLvInterval : left - 1);
  return left == 0 ? 1 : 0;
}

int FRBManager::supriceGain() { return coinsTotal() >= kNoLongerNew ? GetPassLvCoins() : FRBConfig::supriceGain; }

int FRBManager::GetTurntableValue(int lv) {
  if (IsConditionVideo()) return CheckAdCoins();
  GetPassLvCoins();
  return GetPassLvAdCoins() * turntableRate.at(lv) / kPercent;
}

FRBManager::E_TurntableTargetType FRBManager::GetTurntableTargetType() {
  using enum E_TurntableTargetType;
  if (FRBConfig::I().Get(coinsTotal()).coinsStage < kTurntableCoinsDistance) return WithdrawChance;
  const int times = Record().turntableCoinTimes();
  if (times >= kSureTurntableCoins && Random().Real() >= kTurntableCoinsChance) return WithdrawChance;
  Record().setTurntableCoinTimes(times + 1);
  return Coin;
}

bool FRBManager::CheckGainFreeFRB() {
  if (mFreeFRBTimes <= 0) return false;
  --mFreeFRBTimes;
  return true;
}

ExtraWithdrawProgress FRBManager::GetExtraWithdrawNeedGameTimes() const {
  return FRBConfig::GetExtraWithdrawNeedGameTimes(Record().gamePlayTimes());
}

int FRBManager::GetExtraWithdrawAmout() const {
  const int coins = FRBConfig::GetCoinState(coinsTotal()) + DrawExtraMargin(FRBConfig::I().Get(coinsTotal()));
  return coins - coins % kCoinsPerCent;
}

std::vector<FRBStageWithdrawConfig> FRBManager::fRBStageWithdrawConfig() const {
  const FRBConfig& config = FRBConfig::I();
  std::vector<FRBStageWithdrawConfig> tiers;
  if (isSpecial) tiers = config.fRBStageWithdrawSpecialConfig;
  std::ranges::copy(config.fRBStageWithdrawConfigs, std::back_inserter(tiers));
  return tiers;
}

std::pair<int, FRBStageWithdrawConfig> FRBManager::GetStageInfo(int coinsWithdraw) const {
  const int index = FRBConfig::GetFRBStageWithdrawIndex(coinsWithdraw);
  if (index < 0) return {-1, FRBConfig::I().fRBStageWithdrawSpecialConfig.front()};
  const FRBStageWithdrawConfig& tier = FRBConfig::I().fRBStageWithdrawConfigs[index];
  return {Record().loginDays() < tier.loginDays ? 1 : 2, tier};
}

bool FRBManager::IsMinimumWithdrawMoney(int cents) const {
  return std::ranges::none_of(fRBWithDrawList, [cents](const auto& item) {
    return item.curMoney < cents && (item.status == kItemLocked || item.status == kItemReady);
  });
}

}  // namespace RBSDKWrapper
