#pragma once

#include <array>
#include <vector>

#include "engine/core/Runtime.h"
#include "sdk_bridge/records/WithDrawMissionData.h"

namespace RBSDKWrapper {

/// What a local red bag is worth, in coins, at one distance from the next withdraw limit. -1 means "not at this stage".
struct FRBStageConfig {
  int coinsStage = -1;  ///< The stage holds while the distance is at least this.
  int coinsBase = -1;   ///< A red bag for passing a level, give or take `coinsRange`.
  int coinsRange = -1;
  int adCoinsBase = 0;  ///< A red bag for a video, give or take `adCoinsRange`.
  int adCoinsRange = 0;
  int passLvInterval = -1;  ///< Levels between two red bags.
  int decreaseValue = -1;   ///< What a paid video takes off `adCoinsBase`,
  int decreaseRate = -1;    ///< with this chance in percent.
  int adTimes = -1;         ///< In an ad-only stage: videos without pay between two that pay.
};

/// What a withdraw tier asks of the player.
struct FRBStageWithdrawConfig {
  int loginDays = 0;
  int rbGainEveryDay = 0;  ///< The red bags that make a day a login day.
  int lv = 0;              ///< 0 for a special tier.
};

/// How far the next extra-withdraw chance is.
struct ExtraWithdrawProgress {
  int needed = 0;  ///< Games still to play, of `interval`.
  int interval = 0;
  bool reached = false;  ///< The latest game has earned one.

  bool operator==(const ExtraWithdrawProgress&) const = default;
};

/// The fixed tables of the local economy.
class FRBConfig {
 public:
  /// Seconds for which an extra-withdraw chance lasts.
  static constexpr int extraInterval = 600;
  static constexpr int supriceGain = 660'000;
  /// The withdraw limits, in coins.
  static constexpr std::array frbWithdrawLimitArr{3'000'000, 5'000'000, 10'000'000, 20'000'000};
  /// The games from one extra-withdraw chance to the next. The last interval repeats.
  static constexpr std::array extraWithdrawIntervalList{3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 5};

  static FRBConfig& I() { return engine::Single<FRBConfig>(); }
  FRBConfig() { InitDataCfg(); }

  /// Both build the stages and tiers afresh.
  void InitDataCfg();
  void Init() { InitDataCfg(); }
  /// Appends a stage.
  void Add(const FRBStageConfig& stage) { fRBConfig.push_back(stage); }

  /// The stage for a total of coins; the over-stage when none fits.
  const FRBStageConfig& Get(int coinTotal) const;
  const FRBStageConfig& rBStageConfigOver() const { return mRBStageConfigOver; }

  /// The first limit above the total; -1 when there is none.
  static int GetCoinState(int coinTotal);
  /// The index of that very limit; -1 when it is none.
  static int GetFRBStageWithdrawIndex(int coinsWithdraw);
  /// A withdraw item for each limit.
  static std::vector<DaxNative::Ads::WithDrawJsonMissionData> GenerateFRBWithDrawListData();
  static ExtraWithdrawProgress GetExtraWithdrawNeedGameTimes(int playTimes);

  std::vector<FRBStageWithdrawConfig> fRBStageWithdrawSpecialConfig;
  /// One for each limit.
  std::vector<FRBStageWithdrawConfig> fRBStageWithdrawConfigs;

 private:
  std::vector<FRBStageConfig> fRBConfig;
  FRBStageConfig mRBStageConfigOver;
};

}  // namespace RBSDKWrapper
