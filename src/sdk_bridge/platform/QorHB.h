/*
 * Gives game code one static front for the reward SDK. Each operation passes its arguments
 * unchanged to the object that `Bridge()` returns and hands back its answer, so the class keeps no
 * data and needs no instance. Set the handlers in `Callbacks()` before `Init()`, since an event
 * that finds its field empty is lost, and call `Init()` before the operations whose events its
 * listeners carry. `BigHbTask` stands apart from this: it is a plain value with a text and two
 * counts.
 */
#pragma once

#include "sdk_bridge/platform/IQorRewardBridge.h"
#include "sdk_bridge/platform/QorCallbacks.h"

namespace QOR {

/// The reward SDK as game code sees it, whichever bridge stands behind it. Main thread only.
class QorHB {
 public:
  /// Where the SDK's pushed events and late answers arrive.
  static QorCallbacks& Callbacks();

  // Start and permissions
  static void Init() { Bridge().Init(); }
  // Registers no listener, so the events of the loaded ads need `Init()` to have run first.
  static void LoadAds() { Bridge().LoadAds(); }
  static void RequestPermissions() { Bridge().requestPermissions(); }
  static void RequestCalendarPermission() { Bridge().requestCalendarPermission(); }

  // Ads
  static void ShowBanner() { Bridge().showBanner(); }
  static void CloseBanner() { Bridge().closeBanner(); }
  static void ShowSplash() { Bridge().ShowSplash(); }
  static void ShowCardAd(int type) { Bridge().ShowCardAd(type); }
  // False also on a host without the SDK, so a caller that makes room for the ad should do so only
  // on true.
  static bool ShowHbNativeAd(int centerMargin) { return Bridge().showHbNativeAd(centerMargin); }
  static void CloseHbNativeAd() { Bridge().CloseHbNativeAd(); }
  static void ShowLevelNativeAd() { Bridge().ShowLevelNativeAd(); }
  static void CloseLevelNativeAd() { Bridge().CloseLevelNativeAd(); }
  static void ShowFullScreenVideoAd() { Bridge().showFullScreenVideoAd(); }
  static void HbClose() { Bridge().HbClose(); }
  static void ChooseAdPlatform(const std::string& platform) { Bridge().chooseAdPlatform(platform); }
  // Text comes back by value, so the result stays valid whatever is called next.
  static std::string GetCurSspType() { return Bridge().getCurSspType(); }
  static double GetLastVideoAdEcpm() { return Bridge().getLastVideoAdEcpm(); }

  // Reward videos
  static void PlayVideoAd(int rewardType) { Bridge().PlayVideoAd(rewardType); }
  // The shorter overload is not this one with a default entrance: it makes a Java call of its own
  // with the reward type alone.
  static void PlayVideoAd(int rewardType, int entranceType) { Bridge().PlayVideoAd(rewardType, entranceType); }
  static void GetReward(int rewardType, int entranceType, const std::string& caseType) {
    Bridge().getReward(rewardType, entranceType, caseType);
  }
  static void CompleteVideo() { Bridge().CompleteVideo(); }

  // Coins and red bags
  static double GetTotal() { return Bridge().GetTotal(); }
  // Each getter asks the bridge again, and on Android that means several Java calls. Code that
  // draws the number every frame does better to keep it and refresh it on `CoinsChanged`.
  static int GetCoins() { return Bridge().getCoins(); }
  static int GetAmount() { return Bridge().getAmount(); }
  static void GetHb(bool fromVideo) { Bridge().GetHb(fromVideo); }
  static bool IsHbAvailable() { return Bridge().IsHbAvailable(); }
  static void GetTaskReward() { Bridge().getTaskReward(); }
  static bool NewTaskCompleted(int code, int param) { return Bridge().newTaskCompleted(code, param); }
  static void ReceiveAllYesterdayCoins() { Bridge().receiveAllYesterdayCoins(); }
  static int GetYesterdayRewardCoins() { return Bridge().getYesterdayRewardCoins(); }
  static int GetTomorrowCoins() { return Bridge().getTomorrowCoins(); }
  static int GetTomorrowAmount() { return Bridge().getTomorrowAmount(); }
  static int GetAmountBalloon() { return Bridge().getAmountBalloon(); }
  static int GetCoinsBalloon() { return Bridge().getCoinsBalloon(); }
  static void GetBehaviorReward(const std::string& rewardType, int coinsNumber) {
    Bridge().getBehaviorReward(rewardType, coinsNumber);
  }
  static std::int64_t GetBoxNumber() { return Bridge().getBoxNumber(); }

  // WeChat login and withdrawal
  static void WxLogin() { Bridge().Login(); }
  /// `request` comes back with the answer, to tell it from the answers to other withdrawals.
  static void WxTx(int amount, int type, int request) { Bridge().Wxtx(amount, type, request); }
  // Withdrawals may overlap, so give each a number of its own, shared with `WxTx`. If 4 is out and
  // 5 follows, a success with 5 settles the second and leaves the first open. Keep 0 out of use,
  // since `TxRandom` answers with it.
  static void TxAll(int request) { Bridge().txAll(request); }
  static void TxRandom() { Bridge().txRandom(); }
  // The state arrives in `TxTaskStateCallback` without a request number, so the answers to two
  // calls in flight cannot be told apart.
  static void GetTxTaskState() { Bridge().GetTxTaskState(); }
  static void GetTxRecord() { Bridge().GetTxRecord(); }
  static int GetMinTxAmount() { return Bridge().getMinTxAmount(); }
  static int GetFirstTxVideoCount() { return Bridge().getFirstTxVideoCount(); }
  static int GetFrozenTime() { return Bridge().getFrozenTime(); }
  static bool IsBeyondMax() { return Bridge().isBeyondMax(); }
  static bool IsFreeAvailable() { return Bridge().isFreeAvailable(); }

  // Server red packets and sign-in
  static std::int64_t GetRedPacketNumber() { return Bridge().getRedPacketNumber(); }
  static std::int64_t GetRedPacketAmount() { return Bridge().getRedPacketAmount(); }
  // The tasks arrive in `OnSignTaskCallback` through the listener that `Init()` registered, not
  // one made for this call.
  static void GetSignTask4Vexo() { Bridge().getSignTask4Vexo(); }
  // The outcome comes later, as a bool in `OnDoSignCallback`; a return from here says nothing
  // about it.
  static void DoSign() { Bridge().doSign(); }
  static void GetSignReward(int day) { Bridge().getSignReward(day); }
  static void GetRedPacketWithdrawalItems() { Bridge().getRedPacketWithdrawalItems(); }
  static void GetRedPacketReward() { Bridge().getRedPacketReward(); }
  static std::int64_t GetNewUserRedPacket() { return Bridge().getNewUserRedPacket(); }
  static bool IsNew() { return Bridge().isNew(); }
  static int GetUserLevel() { return Bridge().getUserLevel(); }

  // Promoted apps
  static std::string GetApkInfo() { return Bridge().getApkInfo(); }
  static std::string GetDLApksInfo() { return Bridge().getDLApksInfo(); }
  static int GetInstallRewardState() { return Bridge().getInstallRewardState(); }
  static void StartTargetApk() { Bridge().startTargetApk(); }
  static void OnDLApkClicked(const std::string& pkgName) { Bridge().onDLApkClicked(pkgName); }
  static void ShowDLDialog() { Bridge().showDLDialog(); }

  // Switches and configuration
  static std::string GetChannel() { return Bridge().getChannel(); }
  static std::string GetGameConfig() { return Bridge().getGameConfig(); }
  static std::string GetRewardConfig() { return Bridge().getRewardConfig(); }
  static int GetYsdkSwitch() { return Bridge().getYsdkSwitch(); }
  static bool IsIBU() { return Bridge().isIBU(); }
  static bool IsFake() { return Bridge().isFake(); }
  static bool IsLow() { return Bridge().isLow(); }
  static int Tof() { return Bridge().tof(); }
  static int HbModel() { return Bridge().hbModel(); }
  static int GetContinueNum() { return Bridge().getContinueNum(); }
  static int GetDirectNum() { return Bridge().getDirectNum(); }
  static int GetVDLevel() { return Bridge().getVDLevel(); }
  static bool Is1000Available() { return Bridge().is1000Available(); }
  static void Show1000Entrance() { Bridge().show1000Entrance(); }

  // Identity and device
  static std::string GetUid() { return Bridge().GetUid(); }
  static std::string GetQQ() { return Bridge().getQQ(); }
  static std::string GetTk() { return Bridge().getTk(); }
  static std::string GetTokenGroup() { return Bridge().getTokenGroup(); }
  static std::string GetIP() { return Bridge().getIP(); }
  static std::string GetBrand() { return Bridge().getBrand(); }
  static std::string GetDeviceID() { return Bridge().getDeviceID(); }

  // Pages and data
  static void ShowNewRed() { Bridge().showNewRed(); }
  static void GotoCoinsMarket() { Bridge().gotoCoinsMarket(); }
  static void GotoCashPage() { Bridge().gotoCashPage(); }
  static std::string GetGameData() { return Bridge().getGameData(); }
  static void PushGameData(const std::string& reportKey, const std::string& reportValue) {
    Bridge().pushGameData(reportKey, reportValue);
  }
  static void ResetUserData() { Bridge().resetUserData(); }
  // The int is the Java method's result, so the main thread waits here for as long as that method
  // takes.
  static int UnZipFile(const std::string& filePath, const std::string& targetPath) {
    return Bridge().unZipFile(filePath, targetPath);
  }
  static std::string GetZxingStr(int size) { return Bridge().getZxingStr(size); }
  static void QueryQuestions(int pageIndex) { Bridge().queryQuestions(pageIndex); }
  // The list comes back as one text in `RankingCallback`, with no sign of the page size it was
  // asked for.
  static void GetRanking(int pageSize) { Bridge().getRanking(pageSize); }

  // Reports
  static void FunReprt(const std::string& reportKey, const std::string& jsonStr) {
    Bridge().funReprt(reportKey, jsonStr);
  }
  static void OnTargetClicked(const std::string& scene) { Bridge().onTargetClicked(scene); }
  static void Share(const std::string& url, int type) { Bridge().share(url, type); }
  static void CustomerEvent(const std::string& key) { Bridge().customerEvent(key); }
  static void CustomerEvent(const std::string& key, int value) { Bridge().customerEvent(key, value); }
  static void CustomerEvent(const std::string& key, const std::string& reportParams) {
    Bridge().customerEvent(key, reportParams);
  }
  static void LevelStart(const std::string& level) { Bridge().levelStart(level); }
  static void LevelFail(const std::string& level) { Bridge().levelFail(level); }
  static void LevelComplete(const std::string& level) { Bridge().levelComplete(level); }

 private:
  // Private, so that game code goes through the operations above and does not come to depend on a
  // particular bridge.
  static IQorRewardBridge& Bridge();
};

/// A task on the way to a big red bag, and how far it has come.
class BigHbTask {
 public:
  // The text is taken by value and moved in, so a temporary is not copied. The counts are kept as
  // given: `cur` may pass `total`, as in ("x", 12, 10), and `total` may be 0, so check it before
  // dividing.
  BigHbTask(std::string taskMsg, int cur, int total) : mTaskMsg(std::move(taskMsg)), mCur(cur), mTotal(total) {}

  // A reference into the task: copy the text if it has to outlive the task.
  const std::string& getTaskMsg() const { return mTaskMsg; }
  int getCur() const { return mCur; }
  int getTotal() const { return mTotal; }

 private:
  std::string mTaskMsg;
  int mCur;
  int mTotal;
};

}  // namespace QOR
