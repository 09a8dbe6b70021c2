#include "sdk_bridge/red_packet/RedpacketData.h"

#include <algorithm>

#include "engine/reflect/Fields.h"

namespace DaxNative::RedPacket {

void RedpacketData::Describe(engine::Fields<RedpacketData>& fields) {
  fields.Add("rollHbCrash", &RedpacketData::rollHbCrash)
      .Add("phoneFrag", &RedpacketData::phoneFrag)
      .Add("redpacketCount", &RedpacketData::redpacketCount)
      .Add("rollAmount", &RedpacketData::rollAmount)
      .Add("money", &RedpacketData::money)
      .Add("coins", &RedpacketData::coins)
      .Add("dailyDay", &RedpacketData::dailyDay)
      .Add("hasDailySigned", &RedpacketData::hasDailySigned)
      .Add("firstOpenGameRedpacket", &RedpacketData::firstOpenGameRedpacket)
      .Add("hasGetFirstBigRedpacket", &RedpacketData::hasGetFirstBigRedpacket)
      .Add("currentDay", &RedpacketData::currentDay)
      .Add("dataInitalDay", &RedpacketData::dataInitalDay)
      .Add("todayPlaySeconds", &RedpacketData::todayPlaySeconds)
      .Add("todayPassLevel", &RedpacketData::todayPassLevel)
      .Add("todayOpenRedpacket", &RedpacketData::todayOpenRedpacket)
      .Add("todayBuyItem", &RedpacketData::todayBuyItem)
      .Add("todayRequestWithdraw", &RedpacketData::todayRequestWithdraw)
      .Add("isTodayFistCountDown", &RedpacketData::isTodayFistCountDown)
      .Add("todayOpenCountDownHbNub", &RedpacketData::todayOpenCountDownHbNub)
      .Add("countDownHbStamp", &RedpacketData::countDownHbStamp)
      .Add("ClickStraightRound", &RedpacketData::ClickStraightRound)
      .Add("isFistRealTx", &RedpacketData::isFistRealTx)
      .Add("realTxTimeStamp", &RedpacketData::realTxTimeStamp)
      .Add("isTodayAlreadyTx", &RedpacketData::isTodayAlreadyTx)
      .Add("hasClickOnStraight", &RedpacketData::hasClickOnStraight)
      .Add("questStep", &RedpacketData::questStep);
}

void RedpacketData::BeginDay(std::int64_t day) {
  dataInitalDay = day;
  hasDailySigned = isTodayFistCountDown = false;
  todayPlaySeconds = todayPassLevel = todayOpenRedpacket = todayBuyItem = todayRequestWithdraw = 0;
  countDownHbStamp = todayOpenCountDownHbNub = 0;
  rollAmount = RedpacketConfig::RollAmountMax;
  std::ranges::fill(questStep, 0);
}

void RedpacketData::BringIntoRange() {
  // What the module adds to, where a count stored at the limit of an int would overflow: a turned-down packet adds to
  // `redpacketCount`, an opened one to `todayOpenRedpacket`, the play timer's "game" tag to `todayPlaySeconds`, and the
  // quest board's developer action to those two and to `todayPassLevel` and `todayBuyItem`. The game itself calls none
  // of them, but the module's callers may, and a day stored in the future keeps the daily counts from being reset. The
  // rest is used as it stands: `dailyDay` starts again at 0 before a sign-in adds to it, and a quest step grows only
  // while it is below its quest's number of steps.
  constexpr int kLargestCount = 1'000'000'000;
  for (int* count : {&redpacketCount, &todayOpenRedpacket, &todayPassLevel, &todayBuyItem}) {
    *count = std::min(*count, kLargestCount);
  }
  // The timer takes play time away when the clock has been set back since it started.
  todayPlaySeconds = std::clamp(todayPlaySeconds, -kLargestCount, kLargestCount);
  questStep.resize(RedpacketConfig::Quests.size());
}

}  // namespace DaxNative::RedPacket
