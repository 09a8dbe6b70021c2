/*
 * Turns the state of an account into the texts that the SDK's methods return or hand to listeners,
 * most of them a JSON object or array dumped to a string. The functions only read what they are
 * given, so a caller has to apply a payment first and then ask for the text that reports it.
 * Balance changes go through Amounts, which pairs each count with the same value in whole cents.
 * ToInt narrows counts to Java's int, and YuanText writes cents for people to read.
 */
#include "sandbox/sdk/Answers.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/core/Json.h"
#include "engine/core/Runtime.h"
#include "sandbox/account/Withdrawals.h"
#include "sandbox/sdk/Pictures.h"

namespace sandbox {

using engine::Json;

namespace {

// Goes into the QR code when the settings hold no share address, or one that is not a string.
constexpr const char* kStandInAddress = "https://example.com/zefaro";
constexpr int kOpenItem = 1;
constexpr int kUsedUpItem = 0;

// The division comes before the narrowing, so a total too large for an int can still give its
// exact amount in cents. A payment of nothing gives two zeros beside the true totals.
Json Amounts(Count change, Count total) {
  return {{"number", ToInt(change)},
          {"amount", ToInt(change / kCoinsPerCent)},
          {"totalNumber", ToInt(total)},
          {"totalAmount", ToInt(total / kCoinsPerCent)}};
}

/// How far the next withdrawal is.
std::string Tips(const Account& account) {
  // Null when no withdrawal lies ahead, and then the tip is empty.
  const WithdrawItem* next = NextWithdrawItem(account);
  if (!next) return {};
  // Coins are cut to whole cents before the subtraction, so a started cent still counts as
  // missing: with 30 cents needed and coins worth 29.9, 30 - 29 leaves 1, shown as 0.01.
  const Count missing = next->cents - account.coins / kCoinsPerCent;
  if (missing <= 0) return fmt::format("已经可以提现{}元啦", YuanText(next->cents));
  return fmt::format("再赚{}元即可提现{}元", YuanText(missing), YuanText(next->cents));
}

}  // namespace

// The comparison is made as Count, before the cast, so 3,000,000,000 gives 2,147,483,647 and does
// not wrap. Only the upper end is bounded.
int ToInt(Count count) { return static_cast<int>(std::min<Count>(count, std::numeric_limits<int>::max())); }

// The padding keeps two digits, so 5 gives "0.05" and 1234 gives "12.34". Cents must not be
// negative, since the remainder would carry a sign of its own.
std::string YuanText(Count cents) { return fmt::format("{}.{:02}", cents / 100, cents % 100); }

std::string CoinChangeText(const Account& account, Payment payment, Cause cause) {
  Json coins = Amounts(payment.coins, account.coins);
  coins["actionType"] = cause;
  coins["tomorrowTotal"] = ToInt(account.tomorrowCoins);
  coins["tips"] = Tips(account);
  Json envelope{{"coinsReward", coins}};
  // Left out altogether when no red packets were paid, so a payment of coins alone reports no
  // change of them.
  if (payment.redPackets > 0) envelope["redReward"] = Amounts(payment.redPackets, account.redPackets);
  return envelope.dump();
}

std::string RedPacketChangeText(const Account& account, Payment payment, std::string_view refusal) {
  Json change = Amounts(payment.redPackets, account.redPackets);
  // Present only for a refusal, so a payment and a bare notice of the balance carry no tip.
  if (!refusal.empty()) change["tips"] = refusal;
  return change.dump();
}

std::string WithdrawItemsText(const Account& account) {
  Json items = Json::array();
  for (const WithdrawItem& item : kWithdrawItems) {
    const int left = TimesLeft(account, item);
    // A coin item with no times left stays in the list, marked as used up.
    if (left == 0 && item.purse == Purse::RedPackets) continue;  // it will never come back
    items.push_back({{"curMoney", item.cents},
                     {"status", left > 0 ? kOpenItem : kUsedUpItem},
                     {"itemType", item.purse},
                     {"remainTimes", left},
                     {"totalCount", item.cents * kCoinsPerCent}});
  }
  return items.dump();
}

std::string WithdrawRecordsText(const Account& account) {
  Json records = Json::array();
  // Withdrawals are appended as they are made, so walking backwards lists the newest first.
  for (const Withdrawal& past : account.withdrawals | std::views::reverse) {
    // The stored time is already local, so it is broken down as if it were UTC; a local-time
    // conversion would shift it twice.
    const std::tm date = fmt::gmtime(static_cast<std::time_t>(past.localMillis / 1000));
    records.push_back({{"type", "模拟提现"},
                       {"money", ToInt(past.cents)},
                       {"date", fmt::format("{:%Y-%m-%d %H:%M}", date)},
                       {"state", "模拟，未付款"}});
  }
  return records.dump();
}

std::string RedPacketGoalsText(const Account& account) {
  Json goals = Json::array();
  for (const RedPacketGoal& goal : kRedPacketGoals) {
    // Multiplied up to coins first, so "amount" and "number" keep the same ratio as in Amounts.
    goals.push_back({{"amount", goal.yuan * kCoinsPerYuan / kCoinsPerCent},
                     {"number", goal.yuan * kCoinsPerYuan},
                     {"dailyWithdrawalTimes", 1},
                     {"alreadyLevel", account.level()},
                     {"needLevel", goal.level},
                     {"alreadyLoginDays", account.loginDays},
                     {"needLoginDays", goal.loginDays}});
  }
  // Unlike the other lists here, this one is wrapped in an object.
  return Json{{"amountList", goals}}.dump();
}

std::string MilestonesText(const Account& account) {
  Json milestones = Json::array();
  for (std::size_t index = 0; index < kMilestones.size(); ++index) {
    // Claims are looked up by position in kMilestones, hence the loop by index. Milestones not yet
    // reached are listed too, with the days signed so far beside the days needed.
    if (IsClaimed(account, index)) continue;
    const auto [days, yuan] = kMilestones[index];
    milestones.push_back({{"day", days},
                          {"title", fmt::format("{}日打卡领红包", days)},
                          {"amountDesc", fmt::format("{}元", yuan)},
                          {"needClockInDays", days},
                          {"alreadyClockInDays", account.signedDays}});
  }
  return milestones.dump();
}

std::string GameConfigText(const SandboxSettings& settings) {
  const Json densities{{"param1", std::to_string(settings.levelsPerRedBag)},
                       {"param2", std::to_string(settings.barriersPerLevel)},
                       {"param3", std::to_string(settings.combosPerRedBag)},
                       {"param4", std::to_string(settings.gamesBeforeRewardVideos)}};
  return densities.dump();
}

std::string RewardConfigText() { return R"({"coins":2,"red":1,"hybrid":7})"; }

std::string AppListText(const Account& account) {
  Json apps = Json::array();
  for (const PromotedApp& app : kApps) {
    apps.push_back({{"apkName", app.name},
                    {"apkIcon", ArtAsBase64(app.icon)},
                    {"apkState", IsInstalled(account, app) ? 1 : 0},
                    {"apkPkgName", app.package}});
  }
  return apps.dump();
}

std::string AppOfferText(const Account& account) {
  // This check also guards the dereference below: an app on offer means that NextApp is not null.
  if (!IsAppOnOffer(account)) return {};
  const PromotedApp& app = *NextApp(account);
  return fmt::format("{}_{}_0", app.name, ArtAsBase64(app.icon));
}

std::string ShareQrText(int side) {
  const Json& settings = engine::Runtime::Current().settings();
  // A missing path gives a null value, which fails the string test below like any other wrong
  // type.
  const Json address = settings.value(Json::json_pointer("/build/shareUrl"), Json());
  return QrCodeAsBase64(address.is_string() ? address.get<std::string>() : kStandInAddress, side);
}

}  // namespace sandbox
