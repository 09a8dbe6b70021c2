#pragma once

#include <utility>
#include <vector>

#include "reward/economy/FRBConfig.h"

namespace RBSDKWrapper {

/// The local economy of the virtual red bags: they are large while the saved total is far from the next withdraw limit,
/// and shrink as it comes close. It also counts games towards extra-withdraw chances.
class FRBManager {
 public:
  enum class E_TurntableTargetType { Coin, WithdrawChance };

  static FRBManager& I() { return engine::Single<FRBManager>(); }

  /// Loads the record and picks the stage, once.
  void Init();
  /// Picks the stage for the total, starts its count-downs and applies the decreases counted in it.
  void RefreshConfigStage();
  const FRBStageConfig& configCur() const { return mConfigCur; }
  /// Only videos pay at this stage.
  bool IsConditionVideo() const { return mConfigCur.adTimes != -1; }
  /// Counts a paid video towards the decreases.
  void CheckFRBDecrease();

  // The total

  int coinsTotal() const;
  /// In yuan.
  float moneyTotal() const { return SwitchCoinsToMoney(coinsTotal()); }
  /// Adds to the total, and follows it to its stage.
  void CoinsDirty(int value);
  /// Yuan, cut to whole cents.
  static float SwitchCoinsToMoney(int coins);

  // Rolls, in coins

  int GetPassLvCoins();
  int GetPassLvAdCoins();
  /// Counts a video of an ad-only stage down; gives its pay, which is mostly 0.
  int CheckAdCoins();
  /// Whether the next video pays; counts it down when it does not.
  bool IsCanGetCoin();
  /// Counts a passed level down. 1: a red bag is due; 0: not yet; -1: never at this stage.
  int CheckShowPassLvPopUp();
  /// The new user's gift.
  int supriceGain();
  /// For a slot of level 0, 1 or 2.
  int GetTurntableValue(int lv);
  /// What the turntable should stop on.
  E_TurntableTargetType GetTurntableTargetType();

  /// Allows one free red bag in the new game.
  void ResetFreeFRBTimes() { mFreeFRBTimes = 1; }
  /// Takes a free red bag, if one is left.
  bool CheckGainFreeFRB();

  // Withdrawals

  /// Seconds for which an extra-withdraw chance lasts.
  int extraInterval() const { return FRBConfig::extraInterval; }
  ExtraWithdrawProgress GetExtraWithdrawNeedGameTimes() const;
  /// Rolls the coins of an extra withdrawal, in whole cents.
  int GetExtraWithdrawAmout() const;
  /// The tiers, with the special ones in front while `isSpecial`.
  std::vector<FRBStageWithdrawConfig> fRBStageWithdrawConfig() const;
  /// The tier of a limit, and its state. -1: not a limit; 1: login days are lacking; 2: they are there.
  std::pair<int, FRBStageWithdrawConfig> GetStageInfo(int coinsWithdraw) const;
  /// No open item of `fRBWithDrawList` is cheaper.
  bool IsMinimumWithdrawMoney(int cents) const;

  bool isOpen = true;
  /// The SDK's withdraw list has an item for the virtual balance.
  bool isSpecial = false;
  /// This game's free red bag is taken.
  bool isGainFRedBagCurGame = false;
  std::vector<DaxNative::Ads::WithDrawJsonMissionData> fRBWithDrawList;
  std::vector<DaxNative::Ads::WithDrawJsonMissionData> fRBWithDrawListConfig;
  /// The latest rolls.
  int coinsPassLv = 0;
  int coinsAdPassLv = 0;

 private:
  void ApplyDecreases();
  int RollAdCoins() const;

  FRBStageConfig mConfigCur;
  bool mIsInit = false;
  int mFreeFRBTimes = 1;
};

}  // namespace RBSDKWrapper
