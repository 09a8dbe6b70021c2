/*
 * Answers the red-bag contract from memory, with generated records, fixed amounts and coin tosses.
 * MakeTestData builds the records and withdraw items, so one of the Init forms must run before
 * they are asked for. Coin videos and withdrawals then change the coin balance, while the yuan
 * balance is separate and grows through Pay. Callbacks and events fire before the call returns.
 */
#include "sdk_bridge/offline/BaseRPAdManager.h"

#include <fmt/format.h>

#include "engine/reflect/Enum.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/hub/DensityData.h"
#include "sdk_bridge/platform/QorHB.h"
#include "sdk_bridge/records/SdkText.h"

namespace DaxNative::Ads {

using namespace engine;

namespace {

constexpr int kCoinsPerCent = 100;
constexpr std::array kAmounts{30, 50, 100, 200, 500, 1000};  // cents
constexpr std::array kRedPacketAmounts{300, 500, 1000, 2000, 3000};
constexpr int kRecordCount = 20;
constexpr int kOpenItem = 1;
constexpr int kWithdrawnItem = 2;
constexpr int kRealItem = 1;
constexpr int kRedPacketItem = 2;
// Both pairs keep to 100 coins per cent: 5 cents are 500 coins, and 65 are 6500. Coin videos use
// the first pair as a step; GetRedPacketReward sends the whole record.
constexpr CoinChangeFalseData kVideoPayment{.amount = 5, .totalAmount = 65, .number = 500, .totalNumber = 6500};

constexpr std::pair<int, const char*> kMilestones[] = {{1, "0.5元"},  {3, "2元"},    {7, "5元"},   {12, "8元"},
                                                       {20, "10元"},  {30, "12元"},  {50, "30元"}, {80, "50元"},
                                                       {100, "80元"}, {150, "120元"}};

bool FlipCoin() { return Random().Real() > 0.5f; }

}  // namespace

void BaseRPAdManager::Init(bool) {
  MakeTestData(kOpenItem);
  // Has to follow MakeTestData, which rebuilds the list with real items only. The other Init
  // leaves the first item real.
  withDrawJsonMissionData.front().itemType = kRedPacketItem;
}

void BaseRPAdManager::Init() { MakeTestData(kWithdrawnItem); }

void BaseRPAdManager::MakeTestData(int itemStatus) {
  playHours.Start(Time().localMillis());
  // Empties the coin balance. The yuan balance is not touched here, so it carries over a repeated
  // Init.
  coinsChangeData = {};
  coinsChangeData.actionType = static_cast<int>(CoinsAction::Video);

  dataRecords.assign(kRecordCount, {});
  for (TxRecordData& record : dataRecords) {
    record.date = "2022.3.25";
    record.money = kAmounts[Random().Int(0, kAmounts.size())];
    record.state = FlipCoin() ? "已经支付" : "支付失败";
  }

  withDrawJsonMissionData.clear();
  for (int cents : kAmounts) {
    // Prices are in cents and the total is in coins: the 30 cent item gets 30 * 100 = 3000.
    withDrawJsonMissionData.push_back({.curMoney = cents,
                                       .needCount = 2000,
                                       .status = itemStatus,
                                       .taskType = 6,
                                       .itemType = kRealItem,
                                       .remainTimes = 3,
                                       .totalCount = cents * kCoinsPerCent});
  }
}

std::string BaseRPAdManager::GetGameConfig() { return ToJson(RBSDKWrapper::DensityData{"2", "2", "2", "2"}); }

bool BaseRPAdManager::CheckAntiAddiction(int& hasPlayTimeHour) {
  return playHours.Check(Time().localMillis(), hasPlayTimeHour);
}

bool BaseRPAdManager::ShowHbNativeAd(int) { return FlipCoin(); }

void BaseRPAdManager::ShowCardAd(RedpacketCardAdType type) { Log(fmt::format("ShowCardAd{}", EnumName(type))); }

void BaseRPAdManager::ShowCoinVideoAd(int, CoinVideoCallback callback) {
  // With the server open, red packet listeners hear of the payment before the balance changes and
  // before the callback runs.
  if (RBSDKWrapper::FRBManagerServer::I().isOpen) GetRedPacketReward();
  // The plain fields hold the latest change and the totals hold the balance. Two videos after Init
  // leave number at 500 and totalNumber at 1000.
  coinsChangeData.number = kVideoPayment.number;
  coinsChangeData.amount = kVideoPayment.amount;
  coinsChangeData.totalNumber += kVideoPayment.number;
  coinsChangeData.totalAmount += kVideoPayment.amount;
  // Points at the live balance, so a receiver that keeps the pointer sees later changes instead of
  // a snapshot.
  callback(true, &coinsChangeData, "");
}

void BaseRPAdManager::GetRedpacket(MoneyCallback callback) {
  // Success with zero amounts, leaving the yuan balance alone. The record is local, so the pointer
  // is good only during the callback.
  const MoneyChangeData nothing(0.0f, 0.0f);
  callback(true, &nothing);
}

void BaseRPAdManager::GetTaskRewardA() { Pay(0.1f); }

void BaseRPAdManager::GetTaskReward(int, int, bool, CoinsChangedDelegate onCoinsChange) {
  // Both receivers get an empty change, and the coin balance stays as it was.
  onCoinsChange({});
  onAnyCoinsChanged.Invoke({});
}

void BaseRPAdManager::ReceiveAllYesterdayCoins(CoinsCallback callback) {
  CoinsChangeData change;
  change.tomorrowTotal = 20;
  callback(true, &change);
}

float BaseRPAdManager::GenerateMoney() const {
  constexpr float kFirstPayment = 66;
  constexpr float kTrickleFrom = 90;
  // An empty balance is paid 66. From 66 up to 90 the payment is random between 0.1 and 1, and
  // from 90 on it is 0.01. A balance of 0.1 still gets the full 66 and becomes 66.1.
  if (money >= kTrickleFrom) return 0.01f;
  return money >= kFirstPayment ? Random().Real(0.1f, 1) : kFirstPayment;
}

void BaseRPAdManager::Pay(float payment, const PaymentCallback& callback) {
  // Raised first, so that the callback and the listeners both see the new balance: 66 plus 0.5 is
  // told as 66.5.
  money += payment;
  callback(true, payment, money);
  onAnyMoneyChanged.Invoke(payment, money);
}

void BaseRPAdManager::WxLogin(LoginCallback callback) {
  callback(true, "https://zefaro.example/avatar.png", "測試用戶", 0, 5);
}

void BaseRPAdManager::WxWithDraw(ResultCallback callback, int moneyFen, int) {
  // A withdrawal of 30 fen takes 3000 coins and 30 from the amount, then lowers remainTimes of the
  // item with that price from 3 to 2.
  coinsChangeData.totalNumber -= moneyFen * kCoinsPerCent;
  coinsChangeData.totalAmount -= moneyFen;
  for (WithDrawJsonMissionData& item : withDrawJsonMissionData) {
    if (item.curMoney == moneyFen) --item.remainTimes;
  }
  callback(true, "");
}

void BaseRPAdManager::GetRedPacketReward() { onRedPacketChangeOfFalse.Invoke(kVideoPayment); }

void BaseRPAdManager::GetRedPacketWithdrawalItems() {
  WithDrawMissionFalseData items;
  // Rank counts from zero and raises the demands: the 300 cent item needs level 25 and 1 login
  // day, the 3000 cent item level 29 and 5 days.
  for (int rank = 0; int cents : kRedPacketAmounts) {
    items.amountList.push_back({.amount = cents,
                                .number = cents * kCoinsPerCent,
                                .alreadyLevel = 4,
                                .needLevel = 25 + rank,
                                .needLoginDays = 1 + rank});
    ++rank;
  }
  onRedPacketWithdrawalItemsCallbackOfFalse.Invoke(items);
}

void BaseRPAdManager::GetSignTask4Vexo() {
  SignTaskData state;
  state.needViewAdCount = 6;
  for (const auto& [day, amount] : kMilestones) {
    state.listData.data.push_back({.day = day,
                                   .title = fmt::format("{}日打卡领钱", day),
                                   .amountDesc = amount,
                                   .needClockInDays = day,
                                   .alreadyClockInDays = 1});
  }
  Log("------------------------" + ToJson(state.listData));
  onSignTaskCallback.Invoke(state);
}

void BaseRPAdManager::StartTargetApk() { QOR::QorHB::StartTargetApk(); }

std::optional<ApkInfoListData> BaseRPAdManager::GetDLApkInfo() {
  constexpr std::string_view kApps = R"([{"apkName":"测试应用","apkIcon":"","apkState":"-1","apkPkgName":"testtest"}])";
  // The app list is a bare array, so it is wrapped under "data" before it is parsed as a record.
  return ApkInfoListData::FromJson(WrapList("data", kApps));
}

void BaseRPAdManager::Share(const std::string& url, int type) { QOR::QorHB::Share(url, type); }

}  // namespace DaxNative::Ads
