#pragma once

#include <map>
#include <optional>
#include <string>

#include "foundation/singletons/SingletonBehaviour.h"
#include "sdk_bridge/ads/ListeningRPAdManager.h"
#include "sdk_bridge/ads/PlayHours.h"
#include "sdk_bridge/platform/QorHB.h"
#include "sdk_bridge/records/SdkText.h"

namespace DaxNative::Ads {

/// The live manager: it sends each operation to the SDK, and turns what the SDK pushes into records and callbacks.
class QORGetHBManager final : public DaxUtils::SingletonBehaviour<QORGetHBManager>, public ListeningRPAdManager {
 public:
  /// Milliseconds since 1970 on the local wall clock.
  static std::int64_t GetTimeStamp();

  // Start-up and switches
  void Init(bool allowWechatLogin) override;
  void RequestPermissions() override { QOR::QorHB::RequestPermissions(); }
  void RequestCalendarPermission() override { QOR::QorHB::RequestCalendarPermission(); }
  std::string GetChannel() override { return UnlessHuge(QOR::QorHB::GetChannel()); }
  std::string GetGameConfig() override { return QOR::QorHB::GetGameConfig(); }
  std::optional<RewardRateConfig> GetRewardConfig() override;
  bool IsIBU() override { return QOR::QorHB::IsIBU(); }
  bool IsFake() override { return QOR::QorHB::IsFake(); }
  int Tof() override { return QOR::QorHB::Tof(); }
  int HbModel() override { return QOR::QorHB::HbModel(); }
  bool GetYSdkSwitch() override { return QOR::QorHB::GetYsdkSwitch() != 0; }
  bool CheckAntiAddiction(int& hasPlayTimeHour) override;

  // Ads
  void SetupAds() override { QOR::QorHB::LoadAds(); }
  void ChooseAdPlatform(const std::string& platform) override { QOR::QorHB::ChooseAdPlatform(platform); }
  void ShowBanner() override { QOR::QorHB::ShowBanner(); }
  void CloseBanner() override { QOR::QorHB::CloseBanner(); }
  bool ShowHbNativeAd(int dp) override { return QOR::QorHB::ShowHbNativeAd(dp); }
  void CloseHbNativeAd() override { QOR::QorHB::CloseHbNativeAd(); }
  void ShowLevelNativeAd() override { QOR::QorHB::ShowLevelNativeAd(); }
  void CloseLevelNativeAd() override { QOR::QorHB::CloseLevelNativeAd(); }
  void ShowCardAd(RedpacketCardAdType type) override { QOR::QorHB::ShowCardAd(static_cast<int>(type)); }
  void LoadSplash() override {}
  void ShowSplash() override { QOR::QorHB::ShowSplash(); }
  void SendHbCloseMessage() override { QOR::QorHB::HbClose(); }

  // Videos
  void ShowVideoAd(ResultCallback callback) override;
  void ShowCoinVideoAd(int adType, CoinVideoCallback callback) override;
  void ShowMoneyVideoAd(MoneyCallback callback) override;
  void ShowFullScreenVideoAd() override;
  void AddVideoSuccessPlayCallbackOnce(engine::Callback<> callback) override;
  int GetFrozenTime() override { return QOR::QorHB::GetFrozenTime(); }
  bool IsBeyondMax() override { return QOR::QorHB::IsBeyondMax(); }
  bool IsFreeAvailable() override { return QOR::QorHB::IsFreeAvailable(); }
  int GetContinueNum() override;
  int GetDirectNum() override { return QOR::QorHB::GetDirectNum(); }

  // Real red bags
  int GetCoins() override { return QOR::QorHB::GetCoins(); }
  int GetCoinsTotal() override { return QOR::QorHB::GetAmount(); }
  float GetTotal() override { return static_cast<float>(QOR::QorHB::GetTotal()); }
  bool IsHbAvailable() override { return QOR::QorHB::IsHbAvailable(); }
  void GetRedpacket(MoneyCallback callback) override;
  void GetTaskRewardA() override {}
  void GetTaskReward(int taskCode, int param, bool isDouble, CoinsChangedDelegate onCoinsChange) override;
  bool IsNewTaskCompleted(int code, int param) override { return QOR::QorHB::NewTaskCompleted(code, param); }
  void ReceiveAllYesterdayCoins(CoinsCallback callback) override;
  int GetYesterdayRewardCoins() override { return QOR::QorHB::GetYesterdayRewardCoins(); }
  int GetTomorrowCoins() override { return QOR::QorHB::GetTomorrowCoins(); }
  int GetTomorrowAmount() override { return QOR::QorHB::GetTomorrowAmount(); }

  // The user
  void WxLogin(LoginCallback callback) override;
  void AddLoginExitCallBack(engine::Callback<> callback) override { onLoginExitCallBack = callback; }
  void AddReloginCallBack(engine::Callback<const std::string&> callback) override { onReloginCallBack = callback; }
  std::string GetUid() override { return UnlessHuge(QOR::QorHB::GetUid()); }
  std::string GetQQ() override { return UnlessHuge(QOR::QorHB::GetQQ()); }
  bool IsNew() override { return QOR::QorHB::IsNew(); }
  int GetUserLevel() override;

  // Withdrawals
  void WxWithDraw(ResultCallback callback, int moneyFen, int type) override;
  void TxAll(ResultCallback callback) override;
  void GetWithDrawTaskState(engine::Callback<bool, const WithDrawMissionData&> callback) override;
  void GetTxRecord(engine::Callback<const TxRecordMissionData&> callback) override;
  int GetMinTxAmount() override { return QOR::QorHB::GetMinTxAmount(); }
  int GetFirstTxVideoCount() override { return QOR::QorHB::GetFirstTxVideoCount(); }

  // Server red packets and sign-in
  std::int64_t GetRedPacketNumber() override;
  std::int64_t GetRedPacketAmount() override;
  std::int64_t GetNewUserRedPacket() override;
  void GetRedPacketReward() override;
  void GetRedPacketWithdrawalItems() override;
  void GetSignTask4Vexo() override;
  void DoSign() override;
  void AddDoSignCallback(engine::Callback<bool> callback) override { onDoSignCallback.Add(callback); }
  void GetSignReward(int day) override;

  // Promotions
  std::optional<ApkInfoData> GetApkInfo() override;
  void StartTargetApk() override { QOR::QorHB::StartTargetApk(); }
  int GetInstallRewardState() override { return QOR::QorHB::GetInstallRewardState(); }
  void AddAppInstallRewardCallback(CoinsChangedDelegate callback) override { onAppInstallReward.Add(callback); }
  void RemoveAppInstallRewardCallback(const CoinsChangedDelegate& callback) override {
    onAppInstallReward.Remove(callback);
  }
  std::optional<ApkInfoListData> GetDLApkInfo() override;
  void GetDLApkInfo(engine::Callback<const ApkInfoListData&> callback) override {
    callback(GetDLApkInfo().value_or(ApkInfoListData{}));
  }
  void OnDLApkClicked(const std::string& pkgName) override { QOR::QorHB::OnDLApkClicked(pkgName); }
  void ShowDLDialog() override;
  bool Is1000Available() override { return QOR::QorHB::Is1000Available(); }
  void Show1000Entrance() override { QOR::QorHB::Show1000Entrance(); }

  // Sharing and reports
  void Share(const std::string& url, int type) override { QOR::QorHB::Share(url, type); }
  std::string GetZxingStr() override;
  void FunReprt(const std::string& reportKey, const std::string& jsonStr) override {
    QOR::QorHB::FunReprt(reportKey, jsonStr);
  }
  void CustomerEvent(const std::string& ev) override { QOR::QorHB::CustomerEvent(ev); }
  void OnTargetClicked(const std::string& scene) override;

 private:
  void WechatInit();

  // What the SDK pushes
  void OnMoneyChanged(double current, double total, bool fromVideo);
  void OnVideoError(const std::string& message);
  void OnCoinsChanged(const std::string& text);
  /// Tells whoever waits for a change of that cause; true when it is a video's payment.
  bool RouteCoinsChange(const CoinsChangeData& change);
  void OnRedPacketChanged(const std::string& text);
  /// Tells the player why a request that nobody else answers was refused: a full-screen video, or a gift. Each such
  /// answer is one request's, and reaches no other.
  static void TellRefusal(std::string_view message);
  void OnSignTask(int needViewAdCount, int alreadyViewAdCount, int canCompletedCount, bool todayAlreadyClockIn,
                  const std::string& tasksStr);
  void OnRedPacketWithdrawalItems(const std::string& text);
  void OnUserUpgrade(int lv);
  void OnDoSign(bool result);
  void OnTxTaskState(bool isTodayAlready, const std::string& taskJsonArrayStr);
  void OnTxRecord(const std::string& taskListJsonArrayStr);

  // Slots
  engine::Callback<double, double> onMoneyVideoCallback;
  engine::Callback<> onMoneyVideoPlayFail;
  engine::Callback<double, double> onGetRedpacket;
  CoinVideoCallback onCoinVideoCallback;
  ResultCallback onNormalVideoCallback;
  engine::Callback<> onVideoStartCallback;
  /// The last video error since a video was last asked for. The same error again is the same failure, told once.
  std::optional<std::string> toldVideoError;
  CoinsChangedDelegate onTaskRewardCallback;
  CoinsCallback onReceiveAllYesterdayCallback;
  LoginCallback onWxLoginCallBack;
  engine::Callback<> onLoginExitCallBack;
  engine::Callback<const std::string&> onReloginCallBack;
  /// Withdrawals of either kind that await their answers, by the number each was sent with. The SDK answers each on
  /// its own listener, which brings that number back: so an answer, however late or out of turn, reaches only its own
  /// request, and only once.
  std::map<int, ResultCallback> onWxWithDrawCallBack;
  /// The withdrawal requests sent to the SDK, whoever asked: the number of the latest.
  int withdrawalRequests = 0;
  engine::Callback<bool, const WithDrawMissionData&> onWdTaskStateCallBack;
  engine::Callback<const TxRecordMissionData&> onTxRecordCallback;

  ListenerList<const CoinsChangeData&> onAppInstallReward;
  ListenerList<bool> onDoSignCallback;

  bool hasInited = false;
  PlayHours playHours;
};

}  // namespace DaxNative::Ads
