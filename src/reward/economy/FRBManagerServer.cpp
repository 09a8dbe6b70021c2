/*
 * Mirrors the SDK's virtual balance and sign-in state. Requests go out through Sdk(), and the
 * listeners registered by Init store most answers here before raising an event on RBEventManager,
 * so whoever hears it can read the new state. Withdraw items also pass through a merge that puts a
 * locally recorded entry first.
 */
#include "reward/economy/FRBManagerServer.h"

#include <algorithm>

#include "engine/reflect/Records.h"
#include "reward/economy/FRBDataManager.h"
#include "reward/economy/Money.h"
#include "reward/events/RBEventManager.h"
#include "reward/hub/Sdk.h"
#include "reward/tips/UIRBTipsCtr.h"

namespace RBSDKWrapper {

using namespace DaxNative::Ads;

namespace {

void ShowSignResult(bool isSigned) { UIRBTipsCtr::ShowMsg(isSigned ? "打卡成功!" : "打卡失败，请稍后重试"); }

}  // namespace

void FRBManagerServer::Init() {
  // isOpen is tested first, so a call while switched off leaves mIsInit unset and a later call can
  // still initialise. Once set, the flag keeps the listeners from being added twice.
  if (!isOpen || std::exchange(mIsInit, true)) return;
  if (Sdk().IsNew()) mNewUserRedPacket = Saturate(Sdk().GetNewUserRedPacket());
  AddSDKListener();
  ReadBalance();
}

void FRBManagerServer::AddSDKListener() {
  Sdk().AddRedPackerChanged({this, &FRBManagerServer::RedPacketChanged});
  Sdk().AddRedPacketWithdrawalItemsCallbackOfFalse({this, &FRBManagerServer::RedPacketWithdrawalItemsCallback});
  Sdk().AddSignTaskCallback({this, &FRBManagerServer::SignTaskCallback});
  Sdk().AddDoSignCallback(&ShowSignResult);
}

void FRBManagerServer::ReadBalance() {
  redPacketAmount = Saturate(Sdk().GetRedPacketAmount());
  redPacketNumber = Saturate(Sdk().GetRedPacketNumber());
}

int FRBManagerServer::TestCoins() const {
  return FRBDataManager::I().isUseTestData() ? FRBDataManager::I().fAmountTest() : 0;
}

int FRBManagerServer::coinsTotal() const {
  // The sum is made in 64 bits and then saturated, so it cannot overflow on the way. 5000 coins
  // with a 3000 packet and 200 test coins give 2200.
  return Saturate(std::int64_t{redPacketNumber} - mNewUserRedPacket + TestCoins());
}

int FRBManagerServer::moneyTotal() const {
  // Packet and test coins are each cut to whole cents before they are combined: 50 cents, a packet
  // of 3050 coins and 250 test coins give 50 - 30 + 2 = 22.
  return Saturate(std::int64_t{redPacketAmount} - mNewUserRedPacket / kCoinsPerCent + TestCoins() / kCoinsPerCent);
}

void FRBManagerServer::ClearNewUserRedPacket() {
  // From here on, both totals include the packet.
  if (isOpen) mNewUserRedPacket = 0;
}

void FRBManagerServer::GetSignTask4Vexo() {
  if (isOpen) Sdk().GetSignTask4Vexo();
}

void FRBManagerServer::DoSign() {
  if (isOpen) Sdk().DoSign();
}

void FRBManagerServer::GetSignReward(int day) {
  if (isOpen) Sdk().GetSignReward(day);
}

void FRBManagerServer::GetRedPacketWithdrawalItems() {
  if (isOpen) Sdk().GetRedPacketWithdrawalItems();
}

void FRBManagerServer::GetRedPacketReward() {
  if (!isOpen) return;
  // Set before the call, so that an answer arriving during it clears the flag and does not leave
  // it stuck on.
  mRequestRedPacketRewardState = true;
  Sdk().GetRedPacketReward();
}

void FRBManagerServer::RedPacketChanged(const CoinChangeFalseData& data) {
  ReadBalance();
  coinChangeData = data;
  mRequestRedPacketRewardState = false;
  RBEventManager::Dispatcher(RBEvents::FRBServer_RedPackerReward_Dirty);
}

void FRBManagerServer::SignTaskCallback(const SignTaskData& data) {
  signTaskData = data;
  RBEventManager::Dispatcher(RBEvents::FRBServer_SignData_Dirty);
}

void FRBManagerServer::RedPacketWithdrawalItemsCallback(const WithDrawMissionFalseData& data) {
  if (!isOpen) return;
  if (withDrawMissionData) engine::Log("清空数据");
  // A copy, because data may be the held list itself, which is replaced below.
  std::vector<WithDrawJsonMissionFalseData> items = data.amountList;
  // Equal content means the held list came back with the old local entry still in front. Held [L1,
  // A, B] given again loses L1 and becomes [L2, A, B] if L2 is now recorded; a fresh [A, B] loses
  // nothing.
  const bool hasOldEntry =
      isMerged && withDrawMissionData && engine::ToJson(data) == engine::ToJson(*withDrawMissionData);
  if (hasOldEntry) items.erase(items.begin());
  if (withdrawData) items.insert(items.begin(), *withdrawData);
  // Must match what was just inserted, since the next call relies on it to decide whether to erase
  // the front item.
  isMerged = withdrawData.has_value();
  withDrawMissionData = WithDrawMissionFalseData{std::move(items)};
  RBEventManager::Dispatcher(RBEvents::FRBServer_RedPacketWithdrawalItems_Dirty);
}

bool FRBManagerServer::IsMinimumWithdrawMoney(int cents) const {
  const auto isCheaper = [cents](const WithDrawJsonMissionFalseData& item) { return item.amount < cents; };
  // With no list held the answer is true, and an item of equal amount does not count as cheaper.
  return !withDrawMissionData || std::ranges::none_of(withDrawMissionData->amountList, isCheaper);
}

void FRBManagerServer::RecordWithdrawData_false(const WithDrawJsonMissionData& item) {
  // The held list is not touched; the entry appears when RedPacketWithdrawalItemsCallback next
  // runs.
  withdrawData = {.amount = item.curMoney, .number = item.totalCount, .adWatchedCount = kVideosForLocalEntry};
}

}  // namespace RBSDKWrapper
