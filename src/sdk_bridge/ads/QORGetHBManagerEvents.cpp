// The live manager's start-up, and what it does with each event that the SDK pushes.

#include <fmt/format.h>

#include <utility>

#include "reward/events/RBEventManager.h"
#include "reward/tips/UIRBTipsCtr.h"
#include "sdk_bridge/ads/QORGetHBManager.h"
#include "sdk_bridge/threading/Loom.h"

namespace DaxNative::Ads {

using engine::Log;
using QOR::QorHB;
using namespace RBSDKWrapper;

namespace {

bool IsSane(const std::string& text) { return HasSaneSize(text); }
// Also takes the int and bool arguments of events, which convert to double. Only texts can be
// refused.
bool IsSane(double) { return true; }

/// Hands the SDK's events to a handler, except those that bring a huge text.
template <class... Args>
void Bind(engine::Callback<Args...>& field, std::type_identity_t<engine::Callback<Args...>> handler) {
  // One huge text drops the whole event, so a slot that waits for it stays filled. An event
  // without arguments passes, since a fold of && over nothing is true.
  const auto guarded = [handler](Args... values) {
    if ((IsSane(values) && ...)) handler(values...);
  };
  // The handler inside already carries its owner, so the wrapper is given none.
  field = {engine::kNoOwner, guarded};
}

/// Empties a slot before its callback runs, so that the callback may fill it again.
template <class... Args>
engine::Callback<Args...> Take(engine::Callback<Args...>& slot) {
  // The callback comes back as a value and runs from there, while the slot is already empty. A
  // second event of the same kind therefore finds nothing to answer.
  return std::exchange(slot, {});
}

/// Takes the callback of that request, if it still awaits its answer.
template <class... Args>
engine::Callback<Args...> Take(std::map<int, engine::Callback<Args...>>& waiting, int request) {
  // Extracting a number that is not in the map gives an empty node, and so an empty callback. The
  // entry leaves the map before its callback runs, so the callback may start another withdrawal.
  const auto node = waiting.extract(request);
  return node ? std::move(node.mapped()) : engine::Callback<Args...>{};
}

template <class Record>
std::string JsonOrNull(const std::optional<Record>& record) {
  return record ? engine::ToJson(*record) : "null";
}

}  // namespace

std::int64_t QORGetHBManager::GetTimeStamp() { return engine::Time().localMillis(); }

void QORGetHBManager::Init(bool allowWechatLogin) {
  // Only the first call has an effect, so its allowWechatLogin decides for good.
  if (std::exchange(hasInited, true)) return;
  // Play time counts from here; without this, PlayHours would start at its first check.
  playHours.Start(GetTimeStamp());
  if (QOR::Loom* loom = QOR::Loom::Current()) loom->StartUp();
  QorHB::Init();

  QOR::QorCallbacks& sdk = QorHB::Callbacks();
  // Bind deduces its types from the SDK field alone, which is what lets the handlers be given as
  // braced lists.
  Bind(sdk.MoneyChanged, {this, &QORGetHBManager::OnMoneyChanged});
  // The callback taken here also clears onMoneyVideoCallback, the other half of the same request.
  Bind(sdk.NoMoneyCallback, {this, [this] { Take(onMoneyVideoPlayFail)(); }});
  // Not taken out of its slot, unlike the others: the stored lambda sees to it that its callback
  // runs once.
  Bind(sdk.VideoStartCallback, {this, [this] { onVideoStartCallback(); }});
  // Success answers only ShowVideoAd. A coin video is answered by its payment in RouteCoinsChange,
  // and a money video by OnMoneyChanged.
  Bind(sdk.VideoSuccessCallback, {this, [this] { Take(onNormalVideoCallback)(true, ""); }});
  Bind(sdk.VideoErrorCallback, {this, &QORGetHBManager::OnVideoError});
  Bind(sdk.CoinsChanged, {this, &QORGetHBManager::OnCoinsChanged});
  // This binds the answers to withdrawals, their task states and their records as well as to
  // logins, so without it those callbacks are not run.
  if (allowWechatLogin) WechatInit();
  Bind(sdk.RedPacketChanged, {this, &QORGetHBManager::OnRedPacketChanged});
  Bind(sdk.OnSignTaskCallback, {this, &QORGetHBManager::OnSignTask});
  Bind(sdk.RedPacketWithdrawalItemsCallback, {this, &QORGetHBManager::OnRedPacketWithdrawalItems});
  Bind(sdk.OnUserUpgrade, {this, &QORGetHBManager::OnUserUpgrade});
  Bind(sdk.OnDoSignCallback, {this, &QORGetHBManager::OnDoSign});
}

void QORGetHBManager::WechatInit() {
  using Text = const std::string&;
  QOR::QorCallbacks& sdk = QorHB::Callbacks();
  Bind(sdk.LoginSuccessCallBack, {this, [this](Text url, Text username, int coins, int number) {
                                    Take(onWxLoginCallBack)(true, url, username, coins, number);
                                  }});
  // Login success and failure share one slot. On failure the message takes the place of the url,
  // so receivers must check the flag first.
  Bind(sdk.LoginFailCallBack, {this, [this](Text message) { Take(onWxLoginCallBack)(false, message, "", 0, 0); }});
  // Exit and relogin callbacks are taken too, so each one added hears a single event.
  Bind(sdk.LoginExitCallBack, {this, [this] { Take(onLoginExitCallBack)(); }});
  Bind(sdk.ReLoginCallBack, {this, [this](Text message) { Take(onReloginCallBack)(message); }});
  Bind(sdk.WxTxSuccessCallback, {this, [this](int request) { Take(onWxWithDrawCallBack, request)(true, ""); }});
  Bind(sdk.WxTxFailCallback,
       {this, [this](int request, Text message) { Take(onWxWithDrawCallBack, request)(false, message); }});
  Bind(sdk.TxTaskStateCallback, {this, &QORGetHBManager::OnTxTaskState});
  Bind(sdk.TxRecordCallback, {this, &QORGetHBManager::OnTxRecord});
}

void QORGetHBManager::OnMoneyChanged(double current, double total, bool fromVideo) {
  // The SDK answers a gift that it refuses with one of nothing, and gives no reason with money.
  if (!fromVideo && onGetRedpacket && current <= 0) TellRefusal(UIRBTipsCtr::kTryAgainLater);
  // The flag picks one slot and leaves the other waiting, so a video's payment cannot answer a
  // gift. The refusal test has to come first, because it looks at the slot that is emptied here.
  Take(fromVideo ? onMoneyVideoCallback : onGetRedpacket)(current, total);
  // Runs for each change, whether or not a request was waiting, and narrows the amounts to float.
  onAnyMoneyChanged.Invoke(static_cast<float>(current), static_cast<float>(total));
}

void QORGetHBManager::OnVideoError(const std::string& message) {
  // Must be compared before the new message is stored. After a full-screen request, a first "no
  // ad" is shown, a second "no ad" is silent, and a different text is shown again.
  const bool isRepeated = toldVideoError == message;
  toldVideoError = message;
  // A full-screen video reports nothing else, so an error that answers no request is its failure.
  const bool isAnswered = onNormalVideoCallback || onCoinVideoCallback;
  if (!isAnswered && !isRepeated) TellRefusal(message);
  // The event does not say which video failed, so both slots are emptied and told.
  Take(onNormalVideoCallback)(false, message);
  Take(onCoinVideoCallback)(false, nullptr, message);
}

void QORGetHBManager::OnCoinsChanged(const std::string& text) {
  Log("从sdk获取的CoinsChangeData回调信息(string) " + text);
  const auto envelope = ReadSdkText(text, CoinChangeBaseData::FromJson);
  // An unreadable text ends here, and a slot waiting for this change stays filled.
  if (!envelope) return;
  const auto& [red, coins] = *envelope;
  Log("从sdk获取的CoinsChangeData回调信息(序列化)  coinsReward " + JsonOrNull(coins));
  Log("从sdk获取的CoinsChangeData回调信息(序列化)  redReward " + JsonOrNull(red));

  if (red) onRedPacketChangeOfFalse.Invoke(*red);
  // With a red part alone, neither a waiting request nor the onAnyCoinsChanged listeners are told.
  if (!coins) return;
  const bool isVideo = RouteCoinsChange(*coins);
  // A video that paid 50 coins refreshes the ad. A task that paid 50 does so only if a red part
  // with a number above 0 came along.
  if ((isVideo && coins->number > 0) || (red && red->number > 0)) RBEventManager::Dispatcher(RBEvents::RefreshAd);
  onAnyCoinsChanged.Invoke(*coins);
}

bool QORGetHBManager::RouteCoinsChange(const CoinsChangeData& change) {
  auto action = static_cast<CoinsAction>(change.actionType);
  // An install reward marked isMulti is handled as a video's payment: it answers
  // onCoinVideoCallback, the install listeners are skipped, and the function returns true.
  if (action == CoinsAction::AppInstall && change.isMulti) action = CoinsAction::Video;
  // An action number outside these cases tells nobody here and returns false; OnCoinsChanged still
  // informs its general listeners.
  switch (action) {
    case CoinsAction::Task: Take(onTaskRewardCallback)(change); break;
    case CoinsAction::Video: Take(onCoinVideoCallback)(true, &change, change.tips); break;
    case CoinsAction::AppInstall:
      Log("安装奖励");
      onAppInstallReward.Invoke(change);
      break;
    case CoinsAction::Yesterday: Take(onReceiveAllYesterdayCallback)(true, &change); break;
    case CoinsAction::FullScreenVideoClosed: onFullScreenVideoClosed.Invoke(); break;
  }
  return action == CoinsAction::Video;
}

void QORGetHBManager::OnRedPacketChanged(const std::string& text) {
  Log("服务器返回数据：RedPacketChanged: data = " + text);
  const auto change = ReadSdkText<CoinChangeFalseData>(text);
  if (!change) return;
  // A refusal is shown to the player and still passed on to the listeners.
  if (change->isRefusal()) TellRefusal(change->tips);
  onRedPacketChangeOfFalse.Invoke(*change);
}

void QORGetHBManager::TellRefusal(std::string_view message) {
  // An empty message would give the player nothing to read, so none is shown.
  if (!message.empty()) UIRBTipsCtr::ShowMsg(message);
}

void QORGetHBManager::OnSignTask(int needViewAdCount, int alreadyViewAdCount, int canCompletedCount,
                                 bool todayAlreadyClockIn, const std::string& tasksStr) {
  Log(fmt::format(
      "服务器返回数据： OnSignTaskCallback: needViewAdCount: {0}, alreadyViewAdCount: {1}, canCompletedCount{2}, "
      "todayAlreadyClockIn: {3}, tasksStr: {4}",
      needViewAdCount, alreadyViewAdCount, canCompletedCount, TrueOrFalse(todayAlreadyClockIn), tasksStr));
  // The SDK sends a bare list, which is wrapped under a name before it is read as a record. If
  // that fails, the listeners hear nothing, not even the counts.
  if (const auto milestones = ReadSdkText<SignTaskListData>(WrapList("data", tasksStr))) {
    onSignTaskCallback.Invoke(
        {needViewAdCount, alreadyViewAdCount, canCompletedCount, todayAlreadyClockIn, *milestones});
  }
}

void QORGetHBManager::OnRedPacketWithdrawalItems(const std::string& text) {
  Log("服务器返回数据：RedPacketWithdrawalItemsCallback:  data =" + text);
  if (const auto items = ReadSdkText<WithDrawMissionFalseData>(text)) {
    onRedPacketWithdrawalItemsCallbackOfFalse.Invoke(*items);
  }
}

void QORGetHBManager::OnUserUpgrade(int lv) {
  Log(fmt::format("服务器返回数据：OnUserUpgrade:  lv ={}", lv));
  onUserUpgrade.Invoke(lv);
}

void QORGetHBManager::OnDoSign(bool result) {
  Log(fmt::format("服务器返回数据：OnDoSignCallback:  result ={}", TrueOrFalse(result)));
  onDoSignCallback.Invoke(result);
}

void QORGetHBManager::OnTxTaskState(bool isTodayAlready, const std::string& taskJsonArrayStr) {
  const std::string text = WrapList("datas", taskJsonArrayStr);
  Log("获取提现项:   " + text);
  // The slot is emptied only once the text has been read, so after an unreadable answer the
  // callback still waits for the next one.
  if (const auto items = ReadSdkText<WithDrawMissionData>(text)) Take(onWdTaskStateCallBack)(isTodayAlready, *items);
}

void QORGetHBManager::OnTxRecord(const std::string& taskListJsonArrayStr) {
  const std::string text = WrapList("data", taskListJsonArrayStr);
  Log("从SDK获取的提现记录: " + text);
  // As with the task state, an unreadable list leaves the callback in its slot.
  if (const auto records = ReadSdkText<TxRecordMissionData>(text)) Take(onTxRecordCallback)(*records);
}

}  // namespace DaxNative::Ads
