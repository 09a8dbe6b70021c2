#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "sdk_bridge/records/ApkInfoData.h"
#include "sdk_bridge/records/CoinsChangeData.h"
#include "sdk_bridge/records/SignTaskData.h"
#include "sdk_bridge/records/WithDrawMissionData.h"

namespace DaxNative::Ads {

enum class RedpacketCardAdType { Redpacket, Other, FirstGame };

/// Kinds of withdrawal.
struct WxWithDrawType {
  static constexpr int DailyOnce = 4;
  static constexpr int OnlyOnce = 5;
  static constexpr int LimitCount = 6;
};

/// Deprecated.
enum class RedpacketVideoType { GetMoneyDirect, FromRedpacket };
/// Deprecated.
enum class RedpacketVideoErrorReason { None, Skip, ErrorLoad };

/// (the change, the new total)
using MoneyChangedDelegate = engine::Callback<float, float>;
using CoinsChangedDelegate = engine::Callback<const CoinsChangeData&>;
/// (success, the SDK's message on failure)
using ResultCallback = engine::Callback<bool, const std::string&>;
/// (success, the change or null)
using MoneyCallback = engine::Callback<bool, const MoneyChangeData*>;
/// (success, the change or null)
using CoinsCallback = engine::Callback<bool, const CoinsChangeData*>;
/// (success, the change or null, its tips or the SDK's message)
using CoinVideoCallback = engine::Callback<bool, const CoinsChangeData*, const std::string&>;
/// (success, the avatar address or the SDK's message, nickname, coins, number)
using LoginCallback = engine::Callback<bool, const std::string&, const std::string&, int, int>;

/// The game's contract with the reward SDK, used and answered on the main thread. 10000 coins are 100 cents, 1 yuan.
///
/// A callback is kept in one of three ways. On a list, it hears every matching event. In a slot, it replaces the one
/// before and runs once. With a request, it waits in that request's slot for the answer, which comes in a later frame;
/// a second request before then cuts the first caller off. Withdrawals alone each wait for their own answer, which may
/// come in any order.
class IRPAdManager {
 public:
  virtual ~IRPAdManager() = default;

  // Start-up and switches

  /// Starts the SDK, once. No request is answered before this.
  virtual void Init(bool allowWechatLogin) = 0;
  virtual void RequestPermissions() = 0;
  virtual void RequestCalendarPermission() = 0;
  /// The store channel.
  virtual std::string GetChannel() = 0;
  /// Raw JSON text.
  virtual std::string GetGameConfig() = 0;
  virtual std::optional<RewardRateConfig> GetRewardConfig() = 0;
  virtual bool IsIBU() = 0;
  virtual bool IsFake() = 0;
  /// The true/false switch: below 0 turns real red bags off.
  virtual int Tof() = 0;
  /// -1: virtual red bags only; 1: real ones only; otherwise both.
  virtual int HbModel() = 0;
  virtual bool GetYSdkSwitch() = 0;
  /// Gives the hours played since `Init`; true when that count has changed.
  virtual bool CheckAntiAddiction(int& hasPlayTimeHour) = 0;

  // Ads

  virtual void SetupAds() = 0;
  virtual void ChooseAdPlatform(const std::string& platform) = 0;
  virtual void ShowBanner() = 0;
  virtual void CloseBanner() = 0;
  /// True when the ad is shown; `dp` is its margin.
  virtual bool ShowHbNativeAd(int dp) = 0;
  virtual void CloseHbNativeAd() = 0;
  virtual void ShowLevelNativeAd() = 0;
  virtual void CloseLevelNativeAd() = 0;
  virtual void ShowCardAd(RedpacketCardAdType type) = 0;
  /// Deprecated.
  virtual void LoadSplash() = 0;
  /// Deprecated.
  virtual void ShowSplash() = 0;
  virtual void SendHbCloseMessage() = 0;

  // Videos

  /// Request: a plain video, whose reward is the caller's business.
  virtual void ShowVideoAd(ResultCallback callback) = 0;
  /// Request: a video that pays red packets (1), coins (2) or both (3).
  virtual void ShowCoinVideoAd(int adType, CoinVideoCallback callback) = 0;
  /// Request.
  virtual void ShowMoneyVideoAd(MoneyCallback callback) = 0;
  virtual void ShowFullScreenVideoAd() = 0;
  /// List.
  virtual void AddFullScreenVideoClosed(engine::Callback<> callback) = 0;
  /// Slot: runs when the next video starts to play.
  virtual void AddVideoSuccessPlayCallbackOnce(engine::Callback<> callback) = 0;
  /// Seconds between two reward videos.
  virtual int GetFrozenTime() = 0;
  /// Today's reward videos are used up.
  virtual bool IsBeyondMax() = 0;
  virtual bool IsFreeAvailable() = 0;
  /// Double-reward videos still granted.
  virtual int GetContinueNum() = 0;
  /// Videos still granted to the withdraw window's ad button.
  virtual int GetDirectNum() = 0;

  // Real red bags

  virtual int GetCoins() = 0;
  /// The balance in cents.
  virtual int GetCoinsTotal() = 0;
  virtual float GetTotal() = 0;
  virtual bool IsHbAvailable() = 0;
  /// Request.
  virtual void GetRedpacket(MoneyCallback callback) = 0;
  /// List.
  virtual void AddMoneyChangeCallback(MoneyChangedDelegate callback) = 0;
  virtual void RemoveMoneyChangeCallback(const MoneyChangedDelegate& callback) = 0;
  /// List: every coin change, whatever its cause.
  virtual void AddCoinsChangeCallback(CoinsChangedDelegate callback) = 0;
  virtual void RemoveCoinsChangeCallback(const CoinsChangedDelegate& callback) = 0;
  /// Deprecated.
  virtual void GetTaskRewardA() = 0;
  /// Request. The SDK is told none of the three values.
  virtual void GetTaskReward(int taskCode, int param, bool isDouble, CoinsChangedDelegate onCoinsChange) = 0;
  virtual bool IsNewTaskCompleted(int code, int param) = 0;
  /// Request.
  virtual void ReceiveAllYesterdayCoins(CoinsCallback callback) = 0;
  virtual int GetYesterdayRewardCoins() = 0;
  virtual int GetTomorrowCoins() = 0;
  /// In cents.
  virtual int GetTomorrowAmount() = 0;

  // The user

  /// Request.
  virtual void WxLogin(LoginCallback callback) = 0;
  /// Slot: the user left the login.
  virtual void AddLoginExitCallBack(engine::Callback<> callback) = 0;
  /// Slot: the SDK asks for a new login, with a message.
  virtual void AddReloginCallBack(engine::Callback<const std::string&> callback) = 0;
  virtual std::string GetUid() = 0;
  /// The support contact.
  virtual std::string GetQQ() = 0;
  virtual bool IsNew() = 0;
  virtual int GetUserLevel() = 0;
  /// List: the user's new level.
  virtual void AddUserUpgrade(engine::Callback<int> callback) = 0;

  // Withdrawals

  /// Request: withdraws that many cents of an item type. Neither it nor `TxAll` cuts off another that waits: the SDK
  /// answers each on a listener of its own.
  virtual void WxWithDraw(ResultCallback callback, int moneyFen, int type) = 0;
  /// Request: withdraws the whole balance.
  virtual void TxAll(ResultCallback callback) = 0;
  /// Request: whether anything was withdrawn today, and the withdraw items.
  virtual void GetWithDrawTaskState(engine::Callback<bool, const WithDrawMissionData&> callback) = 0;
  /// Request.
  virtual void GetTxRecord(engine::Callback<const TxRecordMissionData&> callback) = 0;
  /// In cents.
  virtual int GetMinTxAmount() = 0;
  virtual int GetFirstTxVideoCount() = 0;

  // Server red packets and sign-in

  /// The balance in coins.
  virtual std::int64_t GetRedPacketNumber() = 0;
  /// The balance in cents.
  virtual std::int64_t GetRedPacketAmount() = 0;
  virtual std::int64_t GetNewUserRedPacket() = 0;
  /// Answered through the next list.
  virtual void GetRedPacketReward() = 0;
  virtual void AddRedPackerChanged(engine::Callback<const CoinChangeFalseData&> callback) = 0;
  /// Answered through the next list.
  virtual void GetRedPacketWithdrawalItems() = 0;
  virtual void AddRedPacketWithdrawalItemsCallbackOfFalse(
      engine::Callback<const WithDrawMissionFalseData&> callback) = 0;
  /// Answered through the next list.
  virtual void GetSignTask4Vexo() = 0;
  virtual void AddSignTaskCallback(engine::Callback<const SignTaskData&> callback) = 0;
  /// Answered through the next list.
  virtual void DoSign() = 0;
  virtual void AddDoSignCallback(engine::Callback<bool> callback) = 0;
  virtual void GetSignReward(int day) = 0;

  // Promotions

  /// The app on offer after a video, if any.
  virtual std::optional<ApkInfoData> GetApkInfo() = 0;
  virtual void StartTargetApk() = 0;
  virtual int GetInstallRewardState() = 0;
  /// List.
  virtual void AddAppInstallRewardCallback(CoinsChangedDelegate callback) = 0;
  virtual void RemoveAppInstallRewardCallback(const CoinsChangedDelegate& callback) = 0;
  /// The apps offered for download.
  virtual std::optional<ApkInfoListData> GetDLApkInfo() = 0;
  virtual void GetDLApkInfo(engine::Callback<const ApkInfoListData&> callback) = 0;
  virtual void OnDLApkClicked(const std::string& pkgName) = 0;
  virtual void ShowDLDialog() = 0;
  virtual bool Is1000Available() = 0;
  virtual void Show1000Entrance() = 0;

  // Sharing and reports

  /// To friends (0) or to moments (1).
  virtual void Share(const std::string& url, int type) = 0;
  /// The share QR picture: a PNG of 300 by 300 as base64 text.
  virtual std::string GetZxingStr() = 0;
  /// An analytics event.
  virtual void FunReprt(const std::string& reportKey, const std::string& jsonStr) = 0;
  virtual void CustomerEvent(const std::string& ev) = 0;
  /// A click report.
  virtual void OnTargetClicked(const std::string& scene) = 0;
};

}  // namespace DaxNative::Ads
