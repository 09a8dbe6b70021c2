/*
 * Sends requests for videos, red packets, sign-in and withdrawals to the SDK through QorHB. A
 * request that expects an answer of its own leaves its callback in a slot of the manager, and the
 * handlers that Init binds take it out when the SDK pushes the result. A plain slot holds one
 * callback, so a new request replaces one that still waits; withdrawals are kept by number
 * instead. Queries such as GetUserLevel return their value directly.
 */
#include "sdk_bridge/ads/QORGetHBManager.h"

#include <fmt/format.h>

#include <utility>

#include "reward/events/RBEvents.h"
#include "reward/hub/RBManager.h"
#include "sdk_bridge/platform/QorRewardBridge.h"

namespace DaxNative::Ads {

using engine::Log;
using QOR::QorHB;

namespace {

constexpr int kPlainVideo = 0;
constexpr int kOrdinaryEntrance = 0;
constexpr int kDoubleRewardEntrance = 1;
constexpr int kWithdrawEntrance = 2;
// Passed to GetZxingStr as the size of the picture to ask for.
constexpr int kQrPictureSide = 300;

void LogCall(std::string_view operation) { Log(fmt::format("调用服务接口: {}", operation)); }

// The separator stands between the name and the value: ":" gives "GetNewUserRedPacket: value = 5",
// the default gives "GetUserLevel value = 5".
template <class Value>
Value LoggedQuery(std::string_view operation, Value (*query)(), std::string_view separator = "") {
  LogCall(operation);
  const Value value = query();
  Log(fmt::format("{}{} value = {}", operation, separator, value));
  return value;
}

// The record lives on this function's stack, so a receiver may use the pointer only during the
// call and must copy what it wants to keep.
void ReportMoney(const MoneyCallback& callback, double current, double total) {
  const MoneyChangeData change(current, total);
  callback(true, &change);
}

// The withdrawal target is tested first, so it wins when the double red bag is a target too.
int VideoEntrance() {
  using namespace RBSDKWrapper;
  if (RBManager::I().IsTargetAd(RBAdType::WithDraw_AdGain)) return kWithdrawEntrance;
  return RBManager::I().IsTargetAd(RBEvents::RedBagGain_Double) ? kDoubleRewardEntrance : kOrdinaryEntrance;
}

}  // namespace

std::optional<RewardRateConfig> QORGetHBManager::GetRewardConfig() {
  const std::string text = UnlessHuge(QorHB::GetRewardConfig());
  // Logged before it is parsed, so that a text that cannot be read still shows up in the log.
  Log("服务器返回数据：GetRewardConfig = " + text);
  return ReadSdkText<RewardRateConfig>(text);
}

// With the switch off the answer is 0 and false, and playHours is not touched. With it on, a check
// 40 minutes after the start rounds 0.67 to 1, which differs from the initial 0, so the result is
// true; at 80 minutes 1.33 is still 1 and the result is false.
bool QORGetHBManager::CheckAntiAddiction(int& hasPlayTimeHour) {
  hasPlayTimeHour = 0;
  return GetYSdkSwitch() && playHours.Check(GetTimeStamp(), hasPlayTimeHour);
}

void QORGetHBManager::ShowVideoAd(ResultCallback callback) {
  // A new request forgets the last error, so the same message counts as a new failure in
  // OnVideoError.
  toldVideoError.reset();
  onNormalVideoCallback = std::move(callback);
  QorHB::PlayVideoAd(kPlainVideo);
}

void QORGetHBManager::ShowCoinVideoAd(int adType, CoinVideoCallback callback) {
  toldVideoError.reset();
  onCoinVideoCallback = std::move(callback);
  // The limit is only logged here; the video is requested either way.
  Log(fmt::format("是否到达最大视频次数{}", TrueOrFalse(IsBeyondMax())));
  QorHB::PlayVideoAd(adType, VideoEntrance());
}

// Fills no slot, which is how OnVideoError knows that it must show the failure to the player
// itself.
void QORGetHBManager::ShowFullScreenVideoAd() {
  toldVideoError.reset();
  QorHB::ShowFullScreenVideoAd();
}

void QORGetHBManager::ShowMoneyVideoAd(MoneyCallback callback) {
  toldVideoError.reset();
  // Whichever of the two answers comes first takes the other's turn away.
  onMoneyVideoCallback = {this, [this, callback](double current, double total) {
                            onMoneyVideoPlayFail = nullptr;
                            ReportMoney(callback, current, total);
                          }};
  onMoneyVideoPlayFail = {this, [this, callback] {
                            onMoneyVideoCallback = nullptr;
                            // A failure brings no record, so receivers must look at the flag
                            // before they use the pointer.
                            callback(false, nullptr);
                          }};
  QorHB::GetReward(1, 0, "first");
}

void QORGetHBManager::AddVideoSuccessPlayCallbackOnce(engine::Callback<> callback) {
  // The event handler leaves this slot filled, so the lambda makes itself one-shot: it swaps the
  // callback out through the shared pointer, which copies of the lambda have in common. A later
  // video start finds an empty callback there.
  onVideoStartCallback = {this, [waiting = std::make_shared<engine::Callback<>>(std::move(callback))] {
                            Log("视频播放回调 onVideoStartCallback");
                            std::exchange(*waiting, {})();
                          }};
}

int QORGetHBManager::GetContinueNum() { return QOR::QorRewardBridge::Instance().getContinueNum(); }

void QORGetHBManager::GetRedpacket(MoneyCallback callback) {
  // A refused gift also ends up here, with a current amount of 0 and the flag still true, so the
  // amount tells the two apart.
  onGetRedpacket = {this, [callback](double current, double total) { ReportMoney(callback, current, total); }};
  QorHB::GetHb(false);
}

void QORGetHBManager::GetTaskReward(int, int, bool, CoinsChangedDelegate onCoinsChange) {
  // RouteCoinsChange answers this when a coins change with the Task action arrives.
  onTaskRewardCallback = std::move(onCoinsChange);
  QorHB::GetTaskReward();
}

void QORGetHBManager::ReceiveAllYesterdayCoins(CoinsCallback callback) {
  onReceiveAllYesterdayCallback = std::move(callback);
  QorHB::ReceiveAllYesterdayCoins();
}

void QORGetHBManager::WxLogin(LoginCallback callback) {
  QorHB::WxLogin();
  onWxLoginCallBack = std::move(callback);
}

int QORGetHBManager::GetUserLevel() { return LoggedQuery("GetUserLevel", QorHB::GetUserLevel); }

void QORGetHBManager::WxWithDraw(ResultCallback callback, int moneyFen, int type) {
  // Both kinds of withdrawal draw from this counter, so their numbers do not clash in the map. If
  // WxWithDraw takes 1 and TxAll takes 2, an answer to 2 removes only that entry and 1 goes on
  // waiting.
  const int request = ++withdrawalRequests;
  QorHB::WxTx(moneyFen, type, request);
  onWxWithDrawCallBack.emplace(request, std::move(callback));
}

void QORGetHBManager::TxAll(ResultCallback callback) {
  const int request = ++withdrawalRequests;
  QorHB::TxAll(request);
  onWxWithDrawCallBack.emplace(request, std::move(callback));
}

void QORGetHBManager::GetWithDrawTaskState(engine::Callback<bool, const WithDrawMissionData&> callback) {
  QorHB::GetTxTaskState();
  // Wraps the callback so that the items are logged as parsed, just before the caller sees them.
  onWdTaskStateCallBack = {this, [callback](bool isTodayAlready, const WithDrawMissionData& items) {
                             Log("GetTxTaskState 提现项数据为" + engine::ToJson(items));
                             callback(isTodayAlready, items);
                           }};
}

void QORGetHBManager::GetTxRecord(engine::Callback<const TxRecordMissionData&> callback) {
  onTxRecordCallback = std::move(callback);
  QorHB::GetTxRecord();
}

std::int64_t QORGetHBManager::GetRedPacketNumber() {
  return LoggedQuery("GetRedPacketNumber", QorHB::GetRedPacketNumber);
}

std::int64_t QORGetHBManager::GetRedPacketAmount() {
  return LoggedQuery("GetRedPacketAmount", QorHB::GetRedPacketAmount);
}

std::int64_t QORGetHBManager::GetNewUserRedPacket() {
  return LoggedQuery("GetNewUserRedPacket", QorHB::GetNewUserRedPacket, ":");
}

void QORGetHBManager::GetRedPacketReward() {
  LogCall("GetRedPacketReward");
  QorHB::GetRedPacketReward();
}

void QORGetHBManager::GetRedPacketWithdrawalItems() {
  LogCall("GetRedPacketWithdrawalItems");
  QorHB::GetRedPacketWithdrawalItems();
}

void QORGetHBManager::GetSignTask4Vexo() {
  LogCall("GetSignTask4Vexo");
  QorHB::GetSignTask4Vexo();
}

// Keeps no callback: OnDoSign passes the result to the listeners added with AddDoSignCallback.
void QORGetHBManager::DoSign() {
  LogCall("DoSign");
  QorHB::DoSign();
}

void QORGetHBManager::GetSignReward(int day) {
  LogCall("GetSignReward");
  QorHB::GetSignReward(day);
}

std::optional<ApkInfoData> QORGetHBManager::GetApkInfo() {
  return ApkInfoData::CreateFromString(UnlessHuge(QorHB::GetApkInfo()));
}

std::optional<ApkInfoListData> QORGetHBManager::GetDLApkInfo() {
  const std::string apps = UnlessHuge(QorHB::GetDLApksInfo());
  // Tested before the wrapping, because the wrapped text would no longer be empty. The overload
  // that takes a callback turns this into an empty record.
  if (apps.empty()) return std::nullopt;
  const std::string text = WrapList("data", apps);
  Log("----------GetDLApksInfo" + text);
  return ReadSdkText(text, ApkInfoListData::FromJson);
}

void QORGetHBManager::ShowDLDialog() {
  LogCall("ShowDLDialog");
  QorHB::ShowDLDialog();
}

std::string QORGetHBManager::GetZxingStr() {
  std::string picture = UnlessHuge(QorHB::GetZxingStr(kQrPictureSide));
  LogCall("GetZxingStr" + picture);
  return picture;
}

void QORGetHBManager::OnTargetClicked(const std::string& scene) {
  // The screen height goes to the log only; the SDK gets just the scene.
  LogCall(fmt::format("OnTargetClicked+ scene+{}  Screen.height  {}", scene, engine::Screen().height));
  QorHB::OnTargetClicked(scene);
}

}  // namespace DaxNative::Ads
