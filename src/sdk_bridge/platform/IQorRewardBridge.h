/*
 * Separates game code from the host by declaring the operations as pure virtual methods. A call
 * goes from `QorHB` to the one bridge chosen for the runtime; a value comes back at once, while a
 * void operation may report later, through a listener, to a handler. The interface holds no state.
 * A new operation needs an entry here, a fixed answer in `QorRewardBridge` and an override in
 * `QorRewardBridgeAndroid`; without the last it still compiles and quietly does nothing on
 * Android.
 */
#pragma once

#include <cstdint>
#include <string>

namespace QOR {

/// Everything that can be asked of the reward SDK, as one host platform provides it. Game code goes through `QorHB`,
/// which lists the same operations by topic. Late answers come back through `QorHB::Callbacks()`; those to a withdrawal
/// bring the number that it was sent with, since the SDK answers each on a listener of its own.
class IQorRewardBridge {
 public:
  // The bridge is owned through a `std::unique_ptr` to this type, so destroying it reaches the
  // derived destructor only because this one is virtual.
  virtual ~IQorRewardBridge() = default;

  virtual void Init() = 0;
  virtual void LoadAds() = 0;
  virtual bool IsHbAvailable() = 0;
  // Reward first, entrance second. Both are plain ints, so swapped arguments compile without a
  // word.
  virtual void PlayVideoAd(int rewardType, int entranceType) = 0;
  virtual void PlayVideoAd(int rewardType) = 0;
  virtual void HbClose() = 0;
  virtual void showFullScreenVideoAd() = 0;
  virtual bool showHbNativeAd(int centerMargin) = 0;
  virtual void CloseHbNativeAd() = 0;
  virtual void ShowLevelNativeAd() = 0;
  virtual void CloseLevelNativeAd() = 0;
  virtual void GetHb(bool fromVideo) = 0;
  virtual void showBanner() = 0;
  virtual void closeBanner() = 0;
  virtual void LoadSplash() = 0;
  virtual void ShowSplash() = 0;
  virtual double GetTotal() = 0;
  virtual std::string GetUid() = 0;
  virtual void ShowCardAd(int type) = 0;
  virtual void requestPermissions() = 0;
  // Returns nothing since the state comes later, to `TxTaskStateCallback`.
  virtual void GetTxTaskState() = 0;
  virtual void CompleteVideo() = 0;
  // Three ints in a row: the amount, the type, then the caller's own number, which is not an
  // argument to the SDK but stays in the listener.
  virtual void Wxtx(int amount, int type, int request) = 0;
  virtual void Login() = 0;
  virtual void GetTxRecord() = 0;
  virtual void getTaskReward() = 0;
  virtual int getCoins() = 0;
  virtual int getAmount() = 0;
  virtual int getYsdkSwitch() = 0;
  virtual bool newTaskCompleted(int code, int param) = 0;
  virtual std::string getApkInfo() = 0;
  virtual int getInstallRewardState() = 0;
  virtual void startTargetApk() = 0;
  virtual void share(const std::string& url, int type) = 0;
  virtual bool isLow() = 0;
  virtual int getFirstTxVideoCount() = 0;
  virtual int getFrozenTime() = 0;
  virtual bool isBeyondMax() = 0;
  virtual bool isFreeAvailable() = 0;
  virtual std::string getDLApksInfo() = 0;
  virtual void onDLApkClicked(const std::string& pkgName) = 0;
  virtual void receiveAllYesterdayCoins() = 0;
  virtual int getYesterdayRewardCoins() = 0;
  virtual int getTomorrowCoins() = 0;
  virtual int getTomorrowAmount() = 0;
  virtual bool isFake() = 0;
  virtual bool isIBU() = 0;
  virtual void funReprt(const std::string& reportKey, const std::string& jsonStr) = 0;
  // The answer names its page, so replies to several pages can be told apart even if they arrive
  // out of order.
  virtual void queryQuestions(int pageIndex) = 0;
  virtual std::string getQQ() = 0;
  virtual std::string getChannel() = 0;
  virtual std::string getGameConfig() = 0;
  virtual std::string getRewardConfig() = 0;
  virtual int tof() = 0;
  virtual void requestCalendarPermission() = 0;
  virtual void gotoCoinsMarket() = 0;
  virtual void gotoCashPage() = 0;
  virtual void showNewRed() = 0;
  virtual int getMinTxAmount() = 0;
  virtual void txAll(int request) = 0;
  virtual int getUserLevel() = 0;
  // 64 bits wide, where coin counts such as `getCoins` are int; keeping the result in an int could
  // cut a large value.
  virtual std::int64_t getRedPacketNumber() = 0;
  virtual std::int64_t getRedPacketAmount() = 0;
  virtual void getSignTask4Vexo() = 0;
  virtual void doSign() = 0;
  virtual void getSignReward(int day) = 0;
  virtual void getRedPacketWithdrawalItems() = 0;
  virtual void getRedPacketReward() = 0;
  virtual std::int64_t getNewUserRedPacket() = 0;
  virtual bool isNew() = 0;
  virtual double getLastVideoAdEcpm() = 0;
  virtual std::string getIP() = 0;
  virtual std::string getBrand() = 0;
  virtual std::string getDeviceID() = 0;
  virtual void chooseAdPlatform(const std::string& platform) = 0;
  virtual bool is1000Available() = 0;
  virtual void show1000Entrance() = 0;
  virtual int getCoinsBalloon() = 0;
  virtual int getAmountBalloon() = 0;
  virtual int getVDLevel() = 0;
  virtual int hbModel() = 0;
  virtual int unZipFile(const std::string& filePath, const std::string& targetPath) = 0;
  virtual void getRanking(int pageSize) = 0;
  // Takes no number, unlike `Wxtx` and `txAll`, so its answers carry 0.
  virtual void txRandom() = 0;
  virtual int getContinueNum() = 0;
  virtual int getDirectNum() = 0;
  virtual std::string getCurSspType() = 0;
  virtual std::string getTk() = 0;
  virtual std::string getGameData() = 0;
  virtual void pushGameData(const std::string& reportKey, const std::string& reportValue) = 0;
  virtual std::int64_t getBoxNumber() = 0;
  virtual void getBehaviorReward(const std::string& rewardType, int coinsNumber) = 0;
  virtual std::string getZxingStr(int size) = 0;
  virtual void showDLDialog() = 0;
  virtual void levelStart(const std::string& level) = 0;
  virtual void levelFail(const std::string& level) = 0;
  virtual void levelComplete(const std::string& level) = 0;
  virtual void customerEvent(const std::string& key) = 0;
  // A number as the second argument picks this overload and a text picks the next. A double also
  // lands here and loses its fraction, so 2.5 is sent as 2.
  virtual void customerEvent(const std::string& key, int value) = 0;
  virtual void customerEvent(const std::string& key, const std::string& pams) = 0;
  virtual void setPlayerLevel(int level) = 0;
  virtual void onTargetClicked(const std::string& scene) = 0;
  virtual std::string getTokenGroup() = 0;
  virtual void resetUserData() = 0;
  virtual void getReward(int rewardType, int entranceType, const std::string& caseType) = 0;
};

}  // namespace QOR
