/*
 * Carries out the operations on Java objects found by class name through the engine's Java layer.
 * `Sdk()` gives the reward SDK's instance and `Analytics()` the class for level and custom events;
 * the type in angle brackets after `Call` is what the Java result is read as. `Init()` registers
 * the listeners for pushed events and must run before those are expected, while some requests send
 * a new listener along for their own answer. The Java names are plain strings, so a mistyped one
 * compiles and shows only when the operation is called.
 */
#pragma once

#include "engine/java/JavaProxy.h"
#include "sdk_bridge/platform/ListenerProxies.h"
#include "sdk_bridge/platform/QorRewardBridge.h"

namespace QOR {

/// The bridge to the Java SDK: each operation is one call by name. The Java names are the SDK's, odd spellings and all.
class QorRewardBridgeAndroid final : public QorRewardBridge {
 public:
  // Nothing here remembers an earlier call: a second one would hand over another ten listeners and
  // run `initAds` again.
  void Init() override;
  void LoadAds() override { Sdk().Call("loadAds"); }
  bool IsHbAvailable() override { return Sdk().Call<bool>("isHbAvailable"); }
  // `playRewardedVideo` is called with two ints here and with one below; the arguments sent decide
  // which Java form runs.
  void PlayVideoAd(int rewardType, int entranceType) override {
    Sdk().Call("playRewardedVideo", rewardType, entranceType);
  }
  void PlayVideoAd(int rewardType) override { Sdk().Call("playRewardedVideo", rewardType); }
  void HbClose() override { Sdk().Call("closeEvent"); }
  void showFullScreenVideoAd() override { Sdk().Call("closeEvent"); }
  bool showHbNativeAd(int centerMargin) override { return Sdk().Call<bool>("showHbNativeAd", centerMargin); }
  void CloseHbNativeAd() override { Sdk().Call("closeHbNativeAd"); }
  // The result is read as a bool and dropped, since the interface returns nothing here;
  // `showHbNativeAd` passes its own on.
  void ShowLevelNativeAd() override { Sdk().Call<bool>("showLevelUpNativeAd"); }
  void CloseLevelNativeAd() override { Sdk().Call("closeLevelUpNativeAd"); }
  void GetHb(bool fromVideo) override { Sdk().Call("getHb", fromVideo); }
  // The banner takes this one call, unlike the splash, which has `LoadSplash` and `ShowSplash`.
  void showBanner() override { Sdk().Call("loadBanner"); }
  void closeBanner() override { Sdk().Call("closeBanner"); }
  // The string has to keep the SDK's spelling, or the method would not be found.
  void LoadSplash() override { Sdk().Call("loadSpalshAd"); }
  void ShowSplash() override { Sdk().Call("showSplashAd"); }
  double GetTotal() override { return Sdk().Call<double>("getTotalMoney"); }
  std::string GetUid() override { return Sdk().Call<std::string>("getUid"); }
  void ShowCardAd(int type) override { Sdk().Call("showCardAd", type); }
  void requestPermissions() override { Sdk().Call("requestPermissions"); }
  // The listener goes along as the argument, so this answer does not depend on `Init()`.
  void GetTxTaskState() override { Sdk().Call("getTaskState4Vexo", New<TxTaskBridgeListenerProxy>()); }
  void CompleteVideo() override { Sdk().Call("completeVideo"); }
  void Wxtx(int amount, int type, int request) override {
    // Java gets the amount, the type and a listener that remembers the request. `Wxtx(100, 1, 7)`
    // calls "wxtx" with 100, 1 and that listener, and a success then runs
    // `WxTxSuccessCallback(7)`.
    Sdk().Call("wxtx", amount, type, New<WxTxBridgeListenerProxy>(request));
  }
  void Login() override { Sdk().Call("login"); }
  void GetTxRecord() override { Sdk().Call("getTxRecord4Vexo", New<TxRecordBridgeListenerProxy>()); }
  void getTaskReward() override { Sdk().Call("getTaskReward"); }
  int getCoins() override { return Sdk().Call<int>("getCoins"); }
  int getAmount() override { return Sdk().Call<int>("getAmount"); }
  int getYsdkSwitch() override { return Sdk().Call<int>("getYsdkSwitch"); }
  bool newTaskCompleted(int code, int param) override { return Sdk().Call<bool>("newTaskCompleted", code, param); }
  std::string getApkInfo() override { return Sdk().Call<std::string>("getApkInfo4Vexo"); }
  int getInstallRewardState() override { return Sdk().Call<int>("getInstallRewardState"); }
  void startTargetApk() override { Sdk().Call("startTargetApk"); }
  void share(const std::string& url, int type) override { Sdk().Call("share", url, type); }
  bool isLow() override { return Sdk().Call<bool>("isLow"); }
  int getFirstTxVideoCount() override { return Sdk().Call<int>("getFirstTxVideoCount"); }
  int getFrozenTime() override { return Sdk().Call<int>("getFrozenTime"); }
  bool isBeyondMax() override { return Sdk().Call<bool>("isBeyondMax"); }
  bool isFreeAvailable() override { return Sdk().Call<bool>("isFreeAvailable"); }
  std::string getDLApksInfo() override { return Sdk().Call<std::string>("getDLApksInfo4Vexo"); }
  void onDLApkClicked(const std::string& pkgName) override { Sdk().Call("onDLApkClicked", pkgName); }
  void receiveAllYesterdayCoins() override { Sdk().Call("receiveAllYesterdayCoins"); }
  int getYesterdayRewardCoins() override { return Sdk().Call<int>("getYesterdayRewardCoins"); }
  int getTomorrowCoins() override { return Sdk().Call<int>("getTomorrowCoins"); }
  int getTomorrowAmount() override { return Sdk().Call<int>("getTomorrowAmount"); }
  bool isFake() override { return Sdk().Call<bool>("isFake"); }
  // The Java name is `getIBU`, which does not follow the C++ one.
  bool isIBU() override { return Sdk().Call<bool>("getIBU"); }
  void funReprt(const std::string& reportKey, const std::string& jsonStr) override {
    Sdk().Call("funReprt", reportKey, jsonStr);
  }
  void queryQuestions(int pageIndex) override { Sdk().Call("queryQuestions", pageIndex); }
  std::string getQQ() override { return Sdk().Call<std::string>("getQQ"); }
  std::string getChannel() override { return Sdk().Call<std::string>("getChannel"); }
  std::string getGameConfig() override { return Sdk().Call<std::string>("getGameConfig"); }
  std::string getRewardConfig() override { return Sdk().Call<std::string>("getRewardConfig"); }
  int tof() override { return Sdk().Call<int>("tof"); }
  void requestCalendarPermission() override { Sdk().Call("requestCalendarPermission"); }
  void gotoCoinsMarket() override { Sdk().Call("gotoCoinsMarket"); }
  void gotoCashPage() override { Sdk().Call("gotoCashPage"); }
  void showNewRed() override { Sdk().Call("showNewRed"); }
  int getMinTxAmount() override { return Sdk().Call<int>("getMinTxAmount"); }
  // Uses the same listener type as `Wxtx`, so both report to the same two handlers and have to
  // draw their numbers from one sequence.
  void txAll(int request) override { Sdk().Call("txAll", New<WxTxBridgeListenerProxy>(request)); }
  int getUserLevel() override { return Sdk().Call<int>("getUserLevel"); }
  // Read as 64 bits, a long in Java, unlike int getters such as `getCoins`; keep the type named
  // here in step with what the Java method returns.
  std::int64_t getRedPacketNumber() override { return Sdk().Call<std::int64_t>("getRedPacketNumber"); }
  std::int64_t getRedPacketAmount() override { return Sdk().Call<std::int64_t>("getRedPacketAmount"); }
  // No listener is passed, so the answer depends on the one that `Init()` gave to
  // `setSignTask4VexoListner`.
  void getSignTask4Vexo() override { Sdk().Call("getSignTask4Vexo"); }
  // Each sign-in gets a new listener but no number, so two results in flight look alike to the
  // handler.
  void doSign() override { Sdk().Call("doSign", New<DoSignListenerProxy>()); }
  void getSignReward(int day) override { Sdk().Call("getSignReward", day); }
  void getRedPacketWithdrawalItems() override {
    Sdk().Call("getRedPacketWithdrawalItems", New<RedPacketWithdrawItemsListenerProxy>());
  }
  void getRedPacketReward() override { Sdk().Call("getRedPacketReward"); }
  std::int64_t getNewUserRedPacket() override { return Sdk().Call<std::int64_t>("getNewUserRedPacket"); }
  bool isNew() override { return Sdk().Call<bool>("isNew"); }
  double getLastVideoAdEcpm() override { return Sdk().Call<double>("getLastVideoAdEcpm"); }
  std::string getIP() override { return Sdk().Call<std::string>("getIP"); }
  std::string getBrand() override { return Sdk().Call<std::string>("getBrand"); }
  std::string getDeviceID() override { return Sdk().Call<std::string>("getDeviceID"); }
  void chooseAdPlatform(const std::string& platform) override { Sdk().Call("chooseAdPlatform", platform); }
  bool is1000Available() override { return Sdk().Call<bool>("is1000Available"); }
  void show1000Entrance() override { Sdk().Call("show1000Entrance"); }
  int getCoinsBalloon() override { return Sdk().Call<int>("getCoinsBalloon"); }
  int getAmountBalloon() override { return Sdk().Call<int>("getAmountBalloon"); }
  int getVDLevel() override { return Sdk().Call<int>("getVDLevel"); }
  int hbModel() override { return Sdk().Call<int>("hbModel"); }
  // Both paths go to Java as they are; nothing here resolves a relative one or creates the target.
  int unZipFile(const std::string& filePath, const std::string& targetPath) override {
    return Sdk().Call<int>("unZipFile", filePath, targetPath);
  }
  void getRanking(int pageSize) override { Sdk().Call("getRanking", pageSize); }
  // Built without a request, the listener takes its default 0, so a failure runs
  // `WxTxFailCallback(0, msg)`.
  void txRandom() override { Sdk().Call("txRandom", New<WxTxBridgeListenerProxy>()); }
  int getContinueNum() override { return Sdk().Call<int>("getContinueNum"); }
  int getDirectNum() override { return Sdk().Call<int>("getDirectNum"); }
  std::string getCurSspType() override { return Sdk().Call<std::string>("getCurSspType"); }
  std::string getTk() override { return Sdk().Call<std::string>("getTk"); }
  std::string getGameData() override { return Sdk().Call<std::string>("getGameData"); }
  void pushGameData(const std::string& reportKey, const std::string& reportValue) override {
    Sdk().Call("pushGameData", reportKey, reportValue);
  }
  std::int64_t getBoxNumber() override { return Sdk().Call<std::int64_t>("getBoxNumber"); }
  void getBehaviorReward(const std::string& rewardType, int coinsNumber) override {
    Sdk().Call("getBehaviorReward", rewardType, coinsNumber);
  }
  // The Java name speaks of an image, but what comes back is read as text.
  std::string getZxingStr(int size) override { return Sdk().Call<std::string>("getZxingImage", size); }
  void showDLDialog() override { Sdk().Call("showDLDialog"); }
  // Level and custom events go to the analytics class, not to the reward SDK, so `getInstance` is
  // not called for them.
  void levelStart(const std::string& level) override { Analytics().Call("levelStart", level); }
  void levelFail(const std::string& level) override { Analytics().Call("levelFail", level); }
  void levelComplete(const std::string& level) override { Analytics().Call("levelComplete", level); }
  void customerEvent(const std::string& key) override { Analytics().Call("customerEvent", key); }
  // The value goes over as a number. Turned into text first, 5 would take the overload below and
  // reach Java as a string.
  void customerEvent(const std::string& key, int value) override { Analytics().Call("customerEvent", key, value); }
  void customerEvent(const std::string& key, const std::string& pams) override {
    Analytics().Call("customerEvent", key, pams);
  }
  void setPlayerLevel(int level) override { Analytics().Call("setPlayerLevel", level); }
  void onTargetClicked(const std::string& scene) override { Sdk().Call("onTargetClicked", scene); }
  std::string getTokenGroup() override { return Sdk().Call<std::string>("getTokenGroup"); }
  void resetUserData() override { Sdk().Call("resetUserData"); }
  void getReward(int rewardType, int entranceType, const std::string& caseType) override {
    Sdk().Call("getReward", rewardType, entranceType, caseType);
  }

 private:
  /// Both are looked up anew for every operation.
  static engine::JavaObject Sdk();
  static engine::JavaObject Analytics();

  // Builds a listener from its constructor arguments and gives it back as a Java object: with none
  // for `TxRecordBridgeListenerProxy`, with the request for `WxTxBridgeListenerProxy`. The
  // arguments are taken by value, so a listener that needs a reference to the caller's own object
  // would get one to a copy.
  template <class Listener, class... Args>
  static engine::JavaObject New(Args... arguments) {
    return engine::NewJavaProxy<Listener>(arguments...);
  }
};

}  // namespace QOR
