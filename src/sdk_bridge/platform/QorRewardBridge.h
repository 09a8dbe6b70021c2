/*
 * Answers every operation of the interface without an SDK, and hands out the bridge that the host
 * gets. `Instance()` reaches `createInstance()` through `ChosenBridge`, which keeps the result for
 * the runtime: this class itself, or `QorRewardBridgeAndroid` where Java is available. That class
 * derives from this one, so a body here is also what Android falls back on for an operation it
 * leaves out. Nothing here touches `QorHB::Callbacks()`, so code that waits for an answer needs
 * another way to go on.
 */
#pragma once

#include <memory>

#include "sdk_bridge/platform/IQorRewardBridge.h"

namespace QOR {

/// The bridge of a host without the SDK: it does nothing, gives fixed answers and never calls back.
class QorRewardBridge : public IQorRewardBridge {
 public:
  /// The bridge of this host, chosen on first use.
  static IQorRewardBridge& Instance();
  // Makes a new bridge on every call and hands over its ownership. It is public because
  // `ChosenBridge` calls it from outside the class; other code wants `Instance()`, or it ends up
  // with a second bridge.
  static std::unique_ptr<IQorRewardBridge> createInstance();

  virtual void completeSignIn() {}

  void Init() override {}
  void LoadAds() override {}
  // False, as are `showHbNativeAd` and `is1000Available`, so code that asks first does not get as
  // far as the empty methods.
  bool IsHbAvailable() override { return false; }
  void PlayVideoAd(int, int) override {}
  void PlayVideoAd(int) override {}
  void HbClose() override {}
  void showFullScreenVideoAd() override {}
  bool showHbNativeAd(int) override { return false; }
  void CloseHbNativeAd() override {}
  void ShowLevelNativeAd() override {}
  void CloseLevelNativeAd() override {}
  void GetHb(bool) override {}
  void showBanner() override {}
  void closeBanner() override {}
  void LoadSplash() override {}
  void ShowSplash() override {}
  double GetTotal() override { return 0; }
  std::string GetUid() override { return {}; }
  void ShowCardAd(int) override {}
  void requestPermissions() override {}
  void GetTxTaskState() override {}
  void CompleteVideo() override {}
  // The request number is dropped with the rest: neither a success nor a failure will bring it
  // back.
  void Wxtx(int, int, int) override {}
  void Login() override {}
  void GetTxRecord() override {}
  void getTaskReward() override {}
  int getCoins() override { return 0; }
  int getAmount() override { return 0; }
  int getYsdkSwitch() override { return 0; }
  // True for every code and parameter, though nothing is recorded.
  bool newTaskCompleted(int, int) override { return true; }
  std::string getApkInfo() override { return {}; }
  int getInstallRewardState() override { return 0; }
  void startTargetApk() override {}
  void share(const std::string&, int) override {}
  bool isLow() override { return false; }
  // A fixed 3, which does not go down as videos are played.
  int getFirstTxVideoCount() override { return 3; }
  int getFrozenTime() override { return 0; }
  bool isBeyondMax() override { return false; }
  bool isFreeAvailable() override { return true; }
  std::string getDLApksInfo() override { return {}; }
  void onDLApkClicked(const std::string&) override {}
  void receiveAllYesterdayCoins() override {}
  int getYesterdayRewardCoins() override { return 0; }
  int getTomorrowCoins() override { return 0; }
  int getTomorrowAmount() override { return 0; }
  bool isFake() override { return false; }
  // True, while `isFake`, `isLow` and `isNew` are false; code that branches on these takes the
  // same path on every run.
  bool isIBU() override { return true; }
  void funReprt(const std::string&, const std::string&) override {}
  void queryQuestions(int) override {}
  std::string getQQ() override { return {}; }
  std::string getChannel() override { return {}; }
  std::string getGameConfig() override { return {}; }
  // Empty like the other text answers, so a caller that parses the result has to accept an empty
  // string.
  std::string getRewardConfig() override { return {}; }
  // 1, unlike the zeros around it, so a test for a nonzero value succeeds here.
  int tof() override { return 1; }
  void requestCalendarPermission() override {}
  void gotoCoinsMarket() override {}
  void gotoCashPage() override {}
  void showNewRed() override {}
  int getMinTxAmount() override { return 0; }
  void txAll(int) override {}
  int getUserLevel() override { return 0; }
  std::int64_t getRedPacketNumber() override { return 0; }
  std::int64_t getRedPacketAmount() override { return 0; }
  void getSignTask4Vexo() override {}
  void doSign() override {}
  void getSignReward(int) override {}
  void getRedPacketWithdrawalItems() override {}
  void getRedPacketReward() override {}
  std::int64_t getNewUserRedPacket() override { return 0; }
  bool isNew() override { return false; }
  double getLastVideoAdEcpm() override { return 0; }
  std::string getIP() override { return {}; }
  std::string getBrand() override { return {}; }
  std::string getDeviceID() override { return {}; }
  void chooseAdPlatform(const std::string&) override {}
  bool is1000Available() override { return false; }
  void show1000Entrance() override {}
  int getCoinsBalloon() override { return 0; }
  int getAmountBalloon() override { return 0; }
  int getVDLevel() override { return 0; }
  int hbModel() override { return 0; }
  // 0 although nothing is unpacked, so a caller cannot take this value alone as proof that the
  // files are in the target path.
  int unZipFile(const std::string&, const std::string&) override { return 0; }
  void getRanking(int) override {}
  void txRandom() override {}
  int getContinueNum() override { return 0; }
  int getDirectNum() override { return 0; }
  std::string getCurSspType() override { return {}; }
  std::string getTk() override { return {}; }
  std::string getGameData() override { return {}; }
  void pushGameData(const std::string&, const std::string&) override {}
  std::int64_t getBoxNumber() override { return 0; }
  void getBehaviorReward(const std::string&, int) override {}
  std::string getZxingStr(int) override { return {}; }
  void showDLDialog() override {}
  void levelStart(const std::string&) override {}
  void levelFail(const std::string&) override {}
  void levelComplete(const std::string&) override {}
  void customerEvent(const std::string&) override {}
  void customerEvent(const std::string&, int) override {}
  void customerEvent(const std::string&, const std::string&) override {}
  void setPlayerLevel(int) override {}
  void onTargetClicked(const std::string&) override {}
  std::string getTokenGroup() override { return {}; }
  void resetUserData() override {}
  void getReward(int, int, const std::string&) override {}
};

}  // namespace QOR
