/*
 * Declares the offline side of the ad contract, mostly as constants and empty bodies that let
 * callers go on without an SDK. A callback that is answered runs inside the call, so the caller's
 * state must be ready before it asks. Some registrations are dropped instead, such as those for
 * sign-in and install rewards. Coins and yuan are separate balances, and overloads that differ
 * only in callback type decide whether yuan are paid.
 */
#pragma once

#include "foundation/singletons/SingletonBehaviour.h"
#include "sdk_bridge/ads/ListeningRPAdManager.h"
#include "sdk_bridge/ads/PlayHours.h"

namespace DaxNative::Ads {

/// The contract without an SDK: it answers inside the call, with made-up data. The game never uses it.
class BaseRPAdManager final : public DaxUtils::SingletonBehaviour<BaseRPAdManager>, public ListeningRPAdManager {
 public:
  /// (success, the payment, the new balance), in yuan
  using PaymentCallback = engine::Callback<bool, float, float>;

  // Start-up and switches
  /// Makes the test data anew, with every withdraw item open.
  void Init(bool allowWechatLogin) override;
  /// The same with every withdraw item withdrawn.
  void Init();
  void RequestPermissions() override {}
  void RequestCalendarPermission() override {}
  std::string GetChannel() override { return "baidu"; }
  std::string GetGameConfig() override;
  // The three rates add up to 100: 10 + 10 + 80.
  std::optional<RewardRateConfig> GetRewardConfig() override { return {{.coins = 10, .red = 10, .hybrid = 80}}; }
  bool IsIBU() override { return false; }
  bool IsFake() override { return false; }
  int Tof() override { return 1; }
  int HbModel() override { return 0; }
  bool GetYSdkSwitch() override { return true; }
  bool CheckAntiAddiction(int& hasPlayTimeHour) override;

  // Ads
  void SetupAds() override { engine::Log("设置广告成功"); }
  void ChooseAdPlatform(const std::string&) override {}
  void ShowBanner() override {}
  void CloseBanner() override {}
  bool ShowHbNativeAd(int dp) override;
  void CloseHbNativeAd() override {}
  void ShowLevelNativeAd() override {}
  void CloseLevelNativeAd() override {}
  void ShowCardAd(RedpacketCardAdType type) override;
  void ShowCardAd() {}
  void LoadSplash() override {}
  void ShowSplash() override {}
  void SendHbCloseMessage() override {}

  // Videos
  void ShowVideoAd(ResultCallback callback) override { callback(true, ""); }
  void ShowCoinVideoAd(int adType, CoinVideoCallback callback) override;
  // The callback type selects the GetRedpacket that reports zero amounts, so the yuan balance does
  // not grow here.
  void ShowMoneyVideoAd(MoneyCallback callback) override { GetRedpacket(callback); }
  // No video is shown, so the close is announced at once and code waiting for the event can go on.
  void ShowFullScreenVideoAd() override { onFullScreenVideoClosed.Invoke(); }
  // Runs the callback at registration and does not keep it, so it comes before any video that is
  // started afterwards.
  void AddVideoSuccessPlayCallbackOnce(engine::Callback<> callback) override { callback(); }
  int GetFrozenTime() override { return 0; }
  bool IsBeyondMax() override { return false; }
  bool IsFreeAvailable() override { return true; }
  int GetContinueNum() override { return 0; }
  int GetDirectNum() override { return 1; }

  // Real red bags
  int GetCoins() override { return coinsChangeData.totalNumber; }
  // In cents, where GetCoins counts coins: after one coin video this gives 5 and GetCoins gives
  // 500.
  int GetCoinsTotal() override { return coinsChangeData.totalAmount; }
  // In yuan. Coin videos and withdrawals do not change it.
  float GetTotal() override { return money; }
  bool IsHbAvailable() override { return true; }
  void GetRedpacket(MoneyCallback callback) override;
  void GetTaskRewardA() override;
  void GetTaskReward(int taskCode, int param, bool isDouble, CoinsChangedDelegate onCoinsChange) override;
  bool IsNewTaskCompleted(int, int) override { return false; }
  void ReceiveAllYesterdayCoins(CoinsCallback callback) override;
  int GetYesterdayRewardCoins() override { return 50; }
  int GetTomorrowCoins() override { return 5; }
  int GetTomorrowAmount() override { return 0; }

  // The only operations that pay money
  /// The next payment: large at first, and ever smaller towards 100 yuan.
  float GenerateMoney() const;
  // The payment depends on the current balance, not on where the video was started.
  void PlayVideoAd(PaymentCallback callback, bool /*fromRedpacket*/) { Pay(GenerateMoney(), callback); }
  /// Deprecated.
  void ShowMoneyVideoAd(PaymentCallback callback, RedpacketVideoType) { Pay(GenerateMoney(), callback); }
  // Chosen by a callback that takes three values, and it really raises the balance. The overload
  // with a MoneyCallback reports zero amounts.
  void GetRedpacket(PaymentCallback callback) { Pay(GenerateMoney(), callback); }

  // The user
  void WxLogin(LoginCallback callback) override;
  // Called once, here; a later WxLogin does not call it again.
  void AddLoginExitCallBack(engine::Callback<> callback) override { callback(); }
  void AddReloginCallBack(engine::Callback<const std::string&> callback) override { callback(""); }
  std::string GetUid() override { return "ID_TEST:12315615616"; }
  std::string GetQQ() override { return "888888"; }
  bool IsNew() override { return true; }
  int GetUserLevel() override { return 1; }

  // Withdrawals
  void WxWithDraw(ResultCallback callback, int moneyFen, int type) override;
  /// Never answers.
  void TxAll(ResultCallback) override {}
  // The first argument is false although the items come with it. The record is a temporary that
  // lasts until the callback returns, so a receiver must copy what it wants to keep.
  void GetWithDrawTaskState(engine::Callback<bool, const WithDrawMissionData&> callback) override {
    callback(false, {withDrawJsonMissionData});
  }
  void GetTxRecord(engine::Callback<const TxRecordMissionData&> callback) override { callback({dataRecords}); }
  // In cents, equal to the cheapest withdraw item, so each item in the test data reaches the
  // minimum.
  int GetMinTxAmount() override { return 30; }
  int GetFirstTxVideoCount() override { return 4; }

  // Server red packets and sign-in
  std::int64_t GetRedPacketNumber() override { return 0; }
  std::int64_t GetRedPacketAmount() override { return 0; }
  std::int64_t GetNewUserRedPacket() override { return 10000; }
  void GetRedPacketReward() override;
  void GetRedPacketWithdrawalItems() override;
  void GetSignTask4Vexo() override;
  void DoSign() override {}
  // Dropped, as DoSign does nothing that could be answered.
  void AddDoSignCallback(engine::Callback<bool>) override {}
  void GetSignReward(int) override {}

  // Promotions
  std::optional<ApkInfoData> GetApkInfo() override { return std::nullopt; }
  void StartTargetApk() override;
  int GetInstallRewardState() override { return -1; }
  void AddAppInstallRewardCallback(CoinsChangedDelegate) override {}
  // Adding stores nothing, so there is nothing to remove.
  void RemoveAppInstallRewardCallback(const CoinsChangedDelegate&) override {}
  std::optional<ApkInfoListData> GetDLApkInfo() override;
  // Relies on the fixed list being parsed: value() throws on an empty optional.
  void GetDLApkInfo(engine::Callback<const ApkInfoListData&> callback) override { callback(GetDLApkInfo().value()); }
  void OnDLApkClicked(const std::string&) override {}
  void ShowDLDialog() override {}
  bool Is1000Available() override { return false; }
  void Show1000Entrance() override {}

  // Sharing and reports
  void Share(const std::string& url, int type) override;
  std::string GetZxingStr() override { return ""; }
  // Only the JSON reaches the log; the event's name is left out.
  void FunReprt(const std::string&, const std::string& jsonStr) override { engine::Log("--------DOT------" + jsonStr); }
  void CustomerEvent(const std::string&) override {}
  void OnTargetClicked(const std::string& scene) override { engine::Log("OnTargetClicked  " + scene + " "); }

 private:
  // Replaces the records and items instead of adding to them, so a repeated call still leaves 20
  // records and six items, all with the given status.
  void MakeTestData(int itemStatus);
  // The one place where the yuan balance changes. The balance is raised before anyone is told.
  void Pay(float payment, const PaymentCallback& callback = {});

  // The number fields count coins and the amount fields cents, at 100 coins to the cent.
  CoinsChangeData coinsChangeData;  // the balance, with its latest change
  std::vector<TxRecordData> dataRecords;
  // WxWithDraw finds an item by its price in cents, so prices should stay distinct, or one
  // withdrawal uses up a try of several items.
  std::vector<WithDrawJsonMissionData> withDrawJsonMissionData;
  // In yuan; it starts at 0 and is kept when the test data is made anew.
  float money = 0;
  PlayHours playHours;
};

}  // namespace DaxNative::Ads
