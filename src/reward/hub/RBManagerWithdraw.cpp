/*
 * Loads the withdrawal entries and records, answers questions about the smallest amount, and runs
 * withdrawals against a time limit. BeginWithdrawal allows one wait at a time and sets its
 * deadline; then either SettleWithdrawal takes the SDK's answer or GiveUpIfDue ends the wait. Both
 * call ShowAccount, so the totals are brought up to date before an outcome is told. Outcomes stay
 * in untold until TellOutcomes finds the windows ready, which WatchWithdrawals tries again on
 * later updates.
 */
#include <algorithm>

#include "foundation/queue/CoroutineQueue.h"
#include "foundation/windows/UIManager.h"
#include "reward/economy/FRBManager.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/economy/Money.h"
#include "reward/events/RBEventManager.h"
#include "reward/hub/RBManager.h"
#include "reward/hub/Sdk.h"
#include "reward/tips/UIRBTipsCtr.h"
#include "reward/withdraw/UIRBWithdrawCashSuccAlert.h"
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
  // The order matters: RecordVirtualItems reads the list that RequestWithDrawTaskState has stored,
  // so it runs after the last answer.
  RequestTxRecord({this, [this, onItems] { RequestWithDrawTaskState({this, onItems}); }});
}

void RBManager::RecordVirtualItems(bool isRealOpen) {
  const Items items = isRealOpen ? Items{} : GetWithDrawListDataFalse();
  // Cleared first, so that a second call does not add the same entries twice. With the real switch
  // open the list is empty, so old entries go and isSpecial turns false.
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
  // The first entry sets the price to beat, and one with no turns left is passed over: for 100, 50
  // with none left and 30 with one left, the answer is 30.
  const auto cheaper =
      std::ranges::find_if(items, [first](const auto& item) { return IsCheaperAndAvailable(item, first); });
  return cheaper != items.end() ? cheaper->curMoney : first;
}

// True when no real entry is both cheaper and still available, so an empty list gives true.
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
  // Once true it stays true, whatever later records hold.
  isShowQQ |= std::ranges::any_of(GetTxRecordData(), [](const auto& record) { return record.money >= kCentsPerYuan; });
}

int RBManager::GetMinTxAmount() const { return Sdk().GetMinTxAmount(); }

void RBManager::TxAll(Callback<> callback) {
  // Held back, it goes on as a refusal would: no answer will come to resume the step queue.
  if (!BeginWithdrawal()) return DaxUtils::CoroutineQueue::Instance().Resume();
  // What the account holds, not what the latest payment said: a withdrawal given up on may have taken from it since.
  txAllRecord = Sdk().GetCoinsTotal();
  // The answer's lambda keeps its own copy, because latestWithdrawal may belong to a newer
  // withdrawal by the time the answer comes. The number is read after BeginWithdrawal has raised
  // it.
  const Withdrawal withdrawal = latestWithdrawal = {withdrawalsBegun, txAllRecord, false};
  const auto onAnswer = [this, callback, withdrawal](bool success, const std::string& message) {
    SettleWithdrawal(withdrawal, success, message);
    if (success) return callback();
    DaxUtils::CoroutineQueue::Instance().Resume();
  };
  Sdk().TxAll({this, onAnswer});
}

// The amount is in cents. The callback runs on success alone: a call that is held back returns
// without it, and so does a refusal.
void RBManager::WxWithDraw(Callback<> callback, int moneyFen, int type) {
  if (!BeginWithdrawal()) return;
  const Withdrawal withdrawal = latestWithdrawal = {withdrawalsBegun, moneyFen, type == kVirtualItem};
  const auto onAnswer = [this, callback, withdrawal](bool success, const std::string& message) {
    SettleWithdrawal(withdrawal, success, message);
    if (success) callback();
  };
  Sdk().WxWithDraw({this, onAnswer}, moneyFen, type);
}

bool RBManager::BeginWithdrawal() {
  if (!std::exchange(isWatchingWithdrawals, true)) {
    Runtime::Current().Join(Phase::UpdateHooks, {this, &RBManager::WatchWithdrawals});
  }
  // Ends a wait that has run out since the last update, so that it does not hold this withdrawal
  // back. One begun at second 100 gets a deadline of 130.
  GiveUpIfDue();
  if (isWithdrawing()) return false;
  ++withdrawalsBegun;
  withdrawalDeadline = Time().realNow() + kWithdrawalPatience;
  return true;
}

void RBManager::WatchWithdrawals() {
  GiveUpIfDue();
  TellOutcomes();
}

void RBManager::GiveUpIfDue() {
  if (withdrawalDeadline == 0 || isWithdrawing()) return;
  // Zero stands for no wait, so the steps below run once for a withdrawal and not again on the
  // next update.
  withdrawalDeadline = 0;
  // The account may have paid it out all the same, and its answer may never come.
  ShowAccount();
  if (!latestWithdrawal.isServerEntry) return;
  // Whether the local entry is spent, only the SDK's own list can tell.
  const auto onItems = [this] {
    RecordVirtualItems(isOpen);
    FRBManagerServer::I().GetRedPacketWithdrawalItems();
  };
  RequestWithDrawTaskState({this, onItems});
}

void RBManager::SettleWithdrawal(const Withdrawal& withdrawal, bool success, const std::string& message) {
  // Only the latest holds the next back; one given up on is still told, whichever window is left.
  if (withdrawal.number == withdrawalsBegun) withdrawalDeadline = 0;
  ShowAccount();
  if (!success) {
    untold.push_back({false, 0, message.empty() ? std::string(kWithdrawalQueued) : message});
    return TellOutcomes();
  }
  RBEventManager::Dispatcher(RBEvents::WithDrawSucc);
  if (withdrawal.isServerEntry) {
    FRBManagerServer& server = FRBManagerServer::I();
    server.ClearWithdrawData();
    server.GetRedPacketWithdrawalItems();
  }
  untold.push_back({true, withdrawal.cents, {}});
  TellOutcomes();
}

void RBManager::ShowAccount() {
  // Without a stored payment, coins() and money() ask the SDK themselves, so there is nothing to
  // correct. The refresh events come last, so that their handlers read the new totals.
  if (coinsChangeData) {
    coinsChangeData->totalNumber = Sdk().GetCoins();
    coinsChangeData->totalAmount = Sdk().GetCoinsTotal();
  }
  if (FRBManagerServer::I().isOpen) FRBManagerServer::I().ReadBalance();
  RBEventManager::Dispatcher(RBEvents::RB_Refresh);
  RBEventManager::Dispatcher(RBEvents::FRB_Refresh);
}

void RBManager::TellOutcomes() {
  // The loading scene has no toasts: what is answered there is told on the board.
  const Ref<UIManager> host = UIManager::Instance();
  if (untold.empty() || !UIRBTipsCtr::I() || !host) return;
  // The list is emptied before the loop, so an outcome added while a window opens goes to the new
  // list and does not disturb this one.
  for (const Outcome& outcome : std::exchange(untold, {})) {
    if (!outcome.isSuccess) {
      UIRBTipsCtr::ShowMsg(outcome.message);
    } else if (auto* alert = host->OpenWindow<UIRBWithdrawCashSuccAlert>()) {
      alert->Open(outcome.cents);
    }
  }
}

}  // namespace RBSDKWrapper
