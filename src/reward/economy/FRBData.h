#pragma once

#include <cstdint>
#include <vector>

#include "foundation/save/SerializableDictionary.h"

namespace RBSDKWrapper {

/// What the reward layer saves on the device. Its times are milliseconds since 1970 UTC.
struct FRBData {
  using WithDrawList = SerializableDictionary<std::int64_t, int>;

  /// Far enough below the largest int that adding to it cannot overflow.
  static constexpr int kLargestCount = 1'000'000'000;

  bool isOpenTest = false;     ///< The developer panel is unlocked.
  bool isUseTestData = false;  ///< The overrides from `isEnableIBU` to `isOpenFalse` are in force.
  bool isOpenTestBtn = false;  ///< The HUD shows its developer button.
  bool isEnableIBU = false;
  bool isTofTrue = false;  ///< Real red bags are on.
  int passLvDensity = 1;
  int gamingDensity = 1;
  int openRBDensity = 3;
  int videoAdPointDensity = 5;
  int loginDayTest = 0;     ///< Added to the login days.
  int userLvTest = 0;       ///< Added to the user level.
  int fAmountTest = 0;      ///< Coins added to the server balance.
  bool isOpenTrue = true;   ///< Videos pay coins.
  bool isOpenFalse = true;  ///< Failing that, they pay what their window asks for.

  int coinsTotal = 0;
  int passLvLeftNum = -1;      ///< Levels until the next local red bag.
  int adLeftNum = 0;           ///< Videos until the next that pays, in an ad-only stage.
  int adNum_special = 0;       ///< Videos paid so far.
  int supriceRBGainState = 0;  ///< 1 once the new-user packet has been taken.
  int loginDays = 0;           ///< Days on which the daily target was reached.
  int rbGainNums = 0;          ///< Today's count towards that target.
  int decreaseTimes = 0;       ///< Videos paid in the present decreasing stage.
  int gamePlayTimes = 0;       ///< Levels passed.

  WithDrawList extraWithdrawList;                     ///< Coins, by the time at which the offer runs out.
  std::vector<std::int64_t> extraWithdrawChanceList;  ///< When each chance runs out.
  int turntableCoinTimes = 0;
  int fullScreenTimes = 0;

  static void Describe(engine::Fields<FRBData>& fields);
  /// Mends the counters of a record that was edited or damaged.
  void BringIntoRange();
};

}  // namespace RBSDKWrapper
