#pragma once

#include <cstdint>
#include <vector>

#include "engine/reflect/TypeInfo.h"
#include "sdk_bridge/red_packet/RedpacketConfig.h"

namespace DaxNative::RedPacket {

/// The saved record of the red-packet module.
struct RedpacketData {
  float rollHbCrash = 0;
  int phoneFrag = 0;
  int redpacketCount = 0;  ///< Red packets turned down.
  int rollAmount = RedpacketConfig::RollAmountMax;
  float money = 0;  ///< The SDK's balance in yuan.
  int coins = 0;
  int dailyDay = 0;  ///< Days signed in this round of seven.
  bool hasDailySigned = false;
  bool firstOpenGameRedpacket = false;
  bool hasGetFirstBigRedpacket = false;
  std::int64_t currentDay = 0;
  std::int64_t dataInitalDay = 0;  ///< The day since 1970 to which the daily counts belong.
  int todayPlaySeconds = 0;
  int todayPassLevel = 0;
  int todayOpenRedpacket = 0;
  int todayBuyItem = 0;
  int todayRequestWithdraw = 0;
  bool isTodayFistCountDown = false;
  int todayOpenCountDownHbNub = 0;
  std::int64_t countDownHbStamp = 0;
  int ClickStraightRound = 0;
  bool isFistRealTx = false;
  std::int64_t realTxTimeStamp = 0;
  bool isTodayAlreadyTx = false;
  bool hasClickOnStraight = false;
  std::vector<int> questStep = std::vector<int>(RedpacketConfig::Quests.size());  ///< Steps claimed today, by quest.

  static void Describe(engine::Fields<RedpacketData>& fields);

  int GetQuestStep(int id) const { return questStep.at(id); }
  /// Clears everything that counts for one day only.
  void BeginDay(std::int64_t day);
  /// Keeps what the module adds to from overflowing, and gives each quest a step, for a record that was edited or
  /// damaged, or saved with another table of quests.
  void BringIntoRange();
};

}  // namespace DaxNative::RedPacket
