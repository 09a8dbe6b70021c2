/*
 * Keeps the red-packet record: loads and saves it as JSON under one preference key, rolls it over
 * to a new day, and derives the sign-in state and quest progress from its counters. Init has an
 * order to keep: the record is loaded, then rolled over, and only then takes the SDK's balances,
 * which replace the saved ones. The windows change the same shared record directly, so a count
 * reaches the preferences only when someone calls SaveData. Quest targets and values are matched
 * by quest id, and a private copy of the counters tells CheckQuestChange what has moved.
 */
#include "sdk_bridge/red_packet/RedpacketManager.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/reflect/Records.h"
#include "engine/storage/Preferences.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/save/SaveManager.h"
#include "foundation/time/TimeStamp.h"
#include "reward/events/RBEvents.h"
#include "sdk_bridge/ads/RPAdManagerWrapper.h"

namespace DaxNative::RedPacket {

using namespace engine;
using namespace DaxUtils::TimeStamp;
using namespace RedpacketConfig;
using Ads::RPAdManagerWrapper;

namespace {

constexpr std::string_view kRecordKey = "recpacket_data";
constexpr std::string_view kPlayTag = "game";
constexpr int kFirstHourOfDay = 3;
constexpr int kSignDays = 7;
constexpr int kSecondsPerMinute = 60;

// True once the clock shows 03:00 or later on a date after the given one. With day 100 recorded,
// day 101 at 02:59 gives hour 2 and false, and at 03:00 it gives true. Day 102 at 01:00 is false
// again, since the hour is tested on its own.
bool HasDayBegunAfter(std::int64_t day) {
  const std::int64_t hour = Now() % MillisecondPerDay / MillisecondPerHour;
  return hour >= kFirstHourOfDay && day < RedpacketManager::GetCurrentDay();
}

}  // namespace

void RedpacketManager::Init() {
  LoadData();
  CheckDailyData();
  // Called for its side effect: a full run of seven days goes back to 0 here. The answer is not
  // needed.
  CanDailySign();
  Log("xxxxx");
  Ads::IRPAdManager& sdk = RPAdManagerWrapper::Instance();
  redpacketData().money = sdk.GetTotal();
  redpacketData().coins = sdk.GetCoins();
  sdk.AddMoneyChangeCallback({this, &RedpacketManager::onAnyMoneyChanged});
  sdk.AddCoinsChangeCallback({this, &RedpacketManager::onAnyCoinsChanged});
}

void RedpacketManager::onAnyMoneyChanged(float, float total) { redpacketData().money = total; }

void RedpacketManager::onAnyCoinsChanged(const Ads::CoinsChangeData& coinsChangeData) {
  redpacketData().coins = coinsChangeData.totalNumber;
}

void RedpacketManager::LoadData() {
  auto saved = SaveManager::ReadRecord<RedpacketData>(kRecordKey);
  if (!saved) return;
  // Ranges are mended on the loaded copy, before it replaces the shared record.
  saved->BringIntoRange();
  redpacketData() = std::move(*saved);
}

void RedpacketManager::SaveData() { Prefs().SetString(kRecordKey, ToJson(redpacketData())); }

void RedpacketManager::CheckDailyData() {
  if (!HasDayBegunAfter(redpacketData().dataInitalDay)) return;
  redpacketData().BeginDay(GetCurrentDay());
  Log("记录清除");
  // Saved at once, so that a later launch loads the cleared record and not the old one.
  SaveData();
}

bool RedpacketManager::CanDailySign() {
  RedpacketData& data = redpacketData();
  // A currentDay of 0 skips the day test altogether.
  if (data.currentDay != 0 && !HasDayBegunAfter(data.currentDay)) return false;
  if (data.dailyDay >= kSignDays) data.dailyDay = 0;
  return !data.hasDailySigned;
}

bool RedpacketManager::SignDaily() {
  // This check makes a second call on a signed day a no-op. After a full week it also sets
  // dailyDay from 7 to 0, so the sign-in below counts as day 1.
  if (!CanDailySign()) return false;
  redpacketData().hasDailySigned = true;
  ++redpacketData().dailyDay;
  SaveData();
  return true;
}

// Entries follow the order of Quests while callers index them by quest id, so each quest must
// stand at the position of its id.
std::vector<int> RedpacketManager::GetQuestTotalList() const {
  std::vector<int> targets;
  for (const QuestData& quest : Quests) {
    const int lastStep = static_cast<int>(quest.total.size()) - 1;
    // A quest with three targets uses indexes 0 to 2, and step 3, all claimed, still reads index
    // 2. Each quest needs at least one target, as std::clamp requires a low bound no greater than
    // the high one.
    targets.push_back(quest.total[std::clamp(redpacketData().GetQuestStep(quest.id), 0, lastStep)]);
  }
  return targets;
}

std::vector<int> RedpacketManager::GetQuestValueList() const {
  const RedpacketData& data = redpacketData();
  std::vector<int> values(Quests.size());
  // Whole minutes only: 119 seconds count as 1.
  values[kPlayTimeQuest] = data.todayPlaySeconds / kSecondsPerMinute;
  values[kLevelQuest] = data.todayPassLevel;
  values[kRedpacketQuest] = data.todayOpenRedpacket;
  values[kSignQuest] = data.hasDailySigned;
  values[kWithdrawQuest] = data.todayRequestWithdraw;
  values[kPurchaseQuest] = data.todayBuyItem;
  return values;
}

bool RedpacketManager::IsQuestClaimable(int questId) const {
  // Completeness comes first for two reasons. A finished quest keeps its last target, which its
  // value may still reach, and the bounds-checked lookup there throws on a bad id before the
  // unchecked indexing runs.
  return !IsCompleteQuest(questId) && GetQuestValueList()[questId] >= GetQuestTotalList()[questId];
}

bool RedpacketManager::CheckQuestTips() const {
  return std::ranges::any_of(Quests, [this](const QuestData& quest) { return IsQuestClaimable(quest.id); });
}

bool RedpacketManager::CompleteQuest(int questId) {
  if (!IsQuestClaimable(questId)) return false;
  // The count itself is not used up. With targets 1 and 3 and a value of 3, the second step can be
  // claimed right after the first.
  ++redpacketData().questStep[questId];
  return true;
}

bool RedpacketManager::IsCompleteQuest(int questId) const {
  // With three targets, steps 0 to 2 are still open and step 3 means complete.
  return redpacketData().GetQuestStep(questId) >= std::ssize(Quests.at(questId).total);
}

void RedpacketManager::CheckQuestChange() {
  bool hasChanged = false;
  for (auto count : {&RedpacketData::todayBuyItem, &RedpacketData::todayPassLevel, &RedpacketData::todayOpenRedpacket,
                     &RedpacketData::todayPlaySeconds, &RedpacketData::todayRequestWithdraw}) {
    const int now = redpacketData().*count;
    // The exchange brings the copy up to date while comparing. `|=` does not short-circuit, so
    // each counter is refreshed even after a change has been found.
    hasChanged |= std::exchange(_redpacketData.*count, now) != now;
  }
  if (hasChanged) DaxEvents::GlobalEvent::Dispatcher(RBSDKWrapper::RBEvents::OnQuestRefresh);
}

void RedpacketManager::SetupAds() {
  if (!std::exchange(hasSetupAds, true)) RPAdManagerWrapper::Instance().SetupAds();
}

void RedpacketManager::StartRecord(const std::string& tag) { recordTimeDic[tag] = GetTimeStamp(); }

std::int64_t RedpacketManager::EndRecord(const std::string& tag) {
  const auto start = recordTimeDic.find(tag);
  // The start stays in the map, so a tag needs a new StartRecord before its next span. The cast
  // holds spans of up to about 24.8 days.
  const auto elapsed = static_cast<std::int32_t>(start == recordTimeDic.end() ? 0 : GetTimeStamp() - start->second);
  if (tag == kPlayTag) {
    const float seconds = static_cast<float>(elapsed) / MillisecondPerSecond;
    Log(fmt::format("游戏时长{}", seconds));
    // Rounds to the nearest second: 1499 ms add 1 and 1600 ms add 2. The sum stays in memory until
    // the next save.
    redpacketData().todayPlaySeconds += static_cast<int>(std::nearbyint(seconds));
  }
  return elapsed;
}

std::int64_t RedpacketManager::GetCurrentDay() { return Days(); }

std::int64_t RedpacketManager::GetTimeStamp() { return Now(); }

int RedpacketManager::GetStampAmongSeconds(std::int64_t nowStamp) {
  return static_cast<int>(GetTimeStampOffsetNow(nowStamp) / MillisecondPerSecond);
}

std::string RedpacketManager::GetNowTime() const {
  // Now() already runs on the local clock, so gmtime prints it unshifted. A local-time conversion
  // would add the zone offset twice.
  return fmt::format("{:%Y-%m-%d     %H:%M:%S} ", fmt::gmtime(static_cast<std::time_t>(Now() / MillisecondPerSecond)));
}

}  // namespace DaxNative::RedPacket
