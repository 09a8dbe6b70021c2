#include <algorithm>

#include "foundation/queue/CoroutineQueue.h"
#include "reward/economy/FRBManager.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/economy/Money.h"
#include "reward/events/RBEventManager.h"
#include "reward/hub/RBManager.h"
#include "reward/hub/Sdk.h"
#include "reward/tips/UIRBTipsCtr.h"
#include "sdk_bridge/wechat/WeChatDataManager.h"

namespace RBSDKWrapper {

using namespace engine;
using namespace DaxNative::Ads;

namespace {

using Items = std::vector<WithDrawJsonMissionData>;

/// The smallest withdrawal while the SDK has named none, in cents.
constexpr int kDefaultMinimum = 50;
/// Seconds for which an unanswered withdrawal holds back the next.
constexpr double kWithdrawalPatience = 30;

Items OfType(Items items, int itemType) {
  std::erase_if(items, [itemType](const WithDrawJsonMissionData& item) { return item.itemType != itemType; });
  return items;
}

bool IsCheaperAndAvailable(const WithDrawJsonMissionData& item, int cents) {
  return item.curMoney < cents && item.remainTimes > 0;
}

}  // namespace

void RBManager::FristRequestWithdrawData(Callback<> callback) {
  const auto onItems = [this, callback] {
    RecordVirtualItems(isOpen);
    callback();
  };
  RequestTxRecord({this, [this, onItems] { RequestWithDrawTaskState({this, onItems}); }});
}

void RBManager::RecordVirtualItems(bool isRealOpen) {
  const Items items = isRealOpen ? Items{} : GetWithDrawListDataFalse();
  FRBManagerServer::I().ClearWithdrawData();
  for (const WithDrawJsonMissionData& item : items) FRBManagerServer::I().RecordWithdrawData_false(item);
  FRBManager::I().isSpecial = !items.empty();
}

void RBManager::RequestWithDrawTaskState(Callback<> callback) {
  const auto onAnswer = [callback](bool, const WithDrawMissionData& items) {
    WeChatDataManager::withDrawMissionData() = items;
    callback();
  };
  Sdk().GetWithDrawTaskState({this, onAnswer});
}

const Items& RBManager::GetWithDrawListData() const { return WeChatDataManager::withDrawMissionData().datas; }

Items RBManager::GetWithDrawListDataTrue() const { return OfType(GetWithDrawListData(), kRealItem); }

Items RBManager::GetWithDrawListDataFalse() const { return OfType(GetWithDrawListData(), kVirtualItem); }

int RBManager::GetMinimumWithdrawMoney() const {
  const Items items = GetWithDrawListDataTrue();
  if (items.empty()) return kDefaultMinimum;
  const int first = items.front().curMoney;
  const auto cheaper =
      std::ranges::find_if(items, [first](const auto& item) { return IsCheaperAndAvailable(item, first); });
  return cheaper != items.end() ? cheaper->curMoney : first;
}

bool RBManager::IsMinimumWithdrawMoney(int cents) const {
  return std::ranges::none_of(GetWithDrawListDataTrue(),
                              [cents](const auto& item) { return IsCheaperAndAvailable(item, cents); });
}

void RBManager::RequestTxRecord(Callback<> callback) {
  const auto onAnswer = [this, callback](const TxRecordMissionData& records) {
    WeChatDataManager::txRecordmissionData() = records;
    CheckShowQQInfo();
    callback();
  };
  Sdk().GetTxRecord({this, onAnswer});
}

const std::vector<TxRecordData>& RBManager::GetTxRecordData() const {
  return WeChatDataManager::txRecordmissionData().data;
}

bool RBManager::IsWithdrawTargetMoney(int cents) const {
  return std::ranges::count(GetTxRecordData(), cents, &TxRecordData::money) > 0;
}

void RBManager::CheckShowQQInfo() {
  isShowQQ |= std::ranges::any_of(GetTxRecordData(), [](const auto& record) { return record.money >= kCentsPerYuan; });
}

int RBManager::GetMinTxAmount() const { return Sdk().GetMinTxAmount(); }

void RBManager::TxAll(Callback<> callback) {
  // Held back, it goes on as a refusal would: no answer will come to resume the step queue.
  if (!BeginWithdrawal()) return DaxUtils::CoroutineQueue::Instance().Resume();
  txAllRecord = money();
  const auto onAnswer = [this, callback, withdrawal = withdrawalsSent](bool success, const std::string& message) {
    if (SettleWithdrawal(withdrawal, success, message)) return callback();
    if (!success) DaxUtils::CoroutineQueue::Instance().Resume();
  };
  Sdk().TxAll({this, onAnswer});
}

void RBManager::WxWithDraw(Callback<> callback, int moneyFen, int type) {
  if (!BeginWithdrawal()) return;
  const auto onAnswer = [this, callback, withdrawal = withdrawalsSent](bool success, const std::string& message) {
    if (SettleWithdrawal(withdrawal, success, message)) callback();
  };
  Sdk().WxWithDraw({this, onAnswer}, moneyFen, type);
}

bool RBManager::BeginWithdrawal() {
  if (isWithdrawing()) return false;
  ++withdrawalsSent;
  withdrawalDeadline = Time().realNow() + kWithdrawalPatience;
  return true;
}

bool RBManager::SettleWithdrawal(int withdrawal, bool success, const std::string& message) {
  // One that a newer withdrawal has replaced holds nothing back, and its window no longer waits for it.
  const bool isAwaited = withdrawal == withdrawalsSent;
  if (isAwaited) withdrawalDeadline = 0;
  if (!success) {
    if (isAwaited) UIRBTipsCtr::ShowMsg(message.empty() ? kWithdrawalQueued : message);
    return false;
  }
  if (coinsChangeData) {
    coinsChangeData->totalNumber = Sdk().GetCoins();
    coinsChangeData->totalAmount = Sdk().GetCoinsTotal();
  }
  RBEventManager::Dispatcher(RBEvents::WithDrawSucc);
  // No window waits for this one any more, so nothing else tells the balances on screen what it took.
  if (!isAwaited) RBEventManager::Dispatcher(RBEvents::RB_Refresh);
  return isAwaited;
}

}  // namespace RBSDKWrapper
