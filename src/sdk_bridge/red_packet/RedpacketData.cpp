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
  constexpr int kLargestCount = 1'000'000'000;  // adding to it cannot overflow
  for (int* count : {&phoneFrag, &redpacketCount, &dailyDay, &todayPlaySeconds, &todayPassLevel, &todayOpenRedpacket,
                     &todayBuyItem, &todayRequestWithdraw}) {
    *count = std::clamp(*count, 0, kLargestCount);
  }
  questStep.resize(RedpacketConfig::Quests.size());
}

}  // namespace DaxNative::RedPacket
