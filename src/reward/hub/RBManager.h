#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "reward/hub/ADConfig.h"
#include "reward/hub/DotCommand.h"
#include "reward/hub/PositionData.h"
#include "reward/hub/RBAdType.h"
#include "sdk_bridge/records/ApkInfoData.h"
#include "sdk_bridge/records/CoinsChangeData.h"
#include "sdk_bridge/records/WithDrawMissionData.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace RBSDKWrapper {

/// What a red-bag video pays, as the SDK numbers it.
namespace VideoKind {

inline constexpr int kNothing = 0;
inline constexpr int kRedPacket = 1;
inline constexpr int kCoins = 2;
inline constexpr int kHybrid = 3;

}  // namespace VideoKind

/// The hub of the reward layer: the game and the windows reach the SDK through it, and it turns the SDK's answers into
/// red-bag events. A callback given to it runs in a later frame, and only on success; a failure shows a toast.
class RBManager final : public engine::Object {
 public:
  /// What paces the offers.
  enum class E_DensityType {
    PassLv,               ///< Levels to pass for a red bag.
    Gaming,               ///< Red-bag barriers in one game.
    OpenRB,               ///< Combos that fill the red-bag button.
    PassLv_VideoAdPoint,  ///< Games before the forecast plays a rewarded video in place of a full-screen one.
  };

  /// What the dialogs leave round the native ad, in dp.
  static constexpr int kNativeAdMargin = 50;

  static RBManager& I() { return engine::Single<RBManager>(); }
  RBManager();

  // Start-up and switches (RBManager.cpp)

  /// Starts the SDK and listens to it, once.
  void Init();
  /// Sets `isOpen` from the build's edition.
  void InitToF();
  /// Sets `isOpen` from the SDK's true/false switch.
  void ToF();
  /// Switches the real and the virtual red bags by the SDK's model.
  void GetHbModel();
  void RefreshIBUState();
  void RefreshWhitePlatformState();
  std::string GetChannel() const;

  /// The SDK's flag, or the developer's override.
  bool IsIBU() const;
  void setIsIBU(bool isIBU) { mIsIBU = isIBU; }
  /// The store channel is one that allows no cash rewards.
  bool IsWhitePlatform() const { return mIsWhitePlatform; }
  void setIsWhitePlatform(bool isWhite) { mIsWhitePlatform = isWhite; }
  /// White mode, in which every cash feature is hidden.
  bool IsWhite() const { return mIsWhitePlatform && !mIsIBU; }

  /// The user's level with the SDK.
  int roleLv() const;
  void UserUpgrade(int lv);
  /// Tells of the bonus for the days played. Either text may be null.
  static void SetContinuePlayAdd(int dayCur, engine::Text* txtAddDesc, engine::Text* txtAddToday);

  // Densities (RBManager.cpp)

  /// Takes the densities from the SDK's game configuration.
  void RefreshDensityCfg();
  /// The density in force: the developer's while test data are on.
  int GetDensityCfgByType(E_DensityType type) const;
  void AdDensityCfgDirty(E_DensityType type, int value, bool isTest);
  /// Sets a counter, or adds to it.
  void AdDensityCurDirty(E_DensityType type, int value, bool isRelativeValue);
  /// Enough levels have been passed for a red bag.
  bool isShowPassLvAd() const;
  bool isBiggerVideoAdPoint() const;

  // Videos and ads (RBManagerAds.cpp). A video raises `AdLoadingState`, `ADRB_PlayStart`, then `ADRBSucc` or
  // `AdRBFail`.

  /// A video that the SDK pays for, at the ad point `inAdType`. `adType` is a `VideoKind`, and unless it is forced
  /// only a wish; `dotType` is a `DotRBType`.
  void ShowRBVideo(std::string_view inAdType, int adType, bool isForce, int dotType);
  /// A video whose reward is the caller's business. With `isEscapeFrozenTime` it keeps to the cool-down.
  void ShowVideo(std::string_view inAdType, bool inIsFullScreenAd, bool isEscapeFrozenTime, int dotType,
                 bool isSendDot);
  /// Draws a `VideoKind` by the SDK's weights.
  int GetAdType() const;

  /// Whether the latest video was asked for at that ad point.
  bool IsTargetAd(std::string_view type) const { return mAdType == type; }
  /// The latest video was for a red bag, not for a prop or a withdrawal.
  bool IsRBAd() const;
  /// It was for a virtual red bag alone.
  bool IsFRBAd() const;
  void ResetAdPlayStateRecord(std::string_view type, bool state);
  bool IsAdPlayed(std::string_view type) const;

  /// Raises `ADRBSucc` when it closes.
  void ShowFullScreenVideoAd(std::string_view fullScreenAdType);
  bool IsTargetFullScreenAdType(std::string_view type) const { return mFullScreenAdType == type; }
  void ResetFullScreedVideoAd() { mFullScreenAdType.clear(); }

  /// To be run on RBCtrl. Unless it is forced, the ad keeps to that controller's cool-down.
  engine::Routine ShowCardAd(float dt, bool isForce);
  /// True when an ad is shown, with a margin of `dp`.
  bool ShowHbNativeAd(int dp);
  void CloseHbNativeAd();
  void CloseBanner();
  /// A banner that has been closed is never shown again.
  void ShowBanner() {}
  void SetupAds();

  // The account (RBManagerAccount.cpp)

  /// The failure callback gets the SDK's message.
  void WxLogin(engine::Callback<> loginSucc, engine::Callback<const std::string&> loginFail);
  bool IsWeChatLogin() const;
  void setIsWeChatLogin(bool isLoggedIn);
  void OnReloginCallback(const std::string& errMsg);
  void OnLoginExitCallback();

  std::string GetUid() const;
  std::string GetUserName() const;
  /// The support contact.
  std::string GetQQ() const;
  bool IsFake() const;
  bool IsNew() const;
  void RequestPermissions();
  void RequestCalendarPermission();
  /// Downloads the avatar into the image, which stays empty unless a whole picture arrives.
  engine::Routine LoadWechatHead(engine::Ref<engine::Image> imgHeader);
  /// The image keeps its picture when the text holds none.
  static void LoadBase64Img(engine::Image& imgTarget, std::string_view base64);

  /// The real balance, in coins and in cents.
  int coins() const;
  int money() const;
  int tomorrowCoins() const { return GetTomorrowCoins(); }
  /// In yuan.
  float tomorrowMoney() const;
  int GetTomorrowCoins() const;
  int GetYesterdayRewardCoins() const;
  void ReceiveAllYesterdayCoins(engine::Callback<const DaxNative::Ads::CoinsChangeData&> callback);
  /// Yuan, cut to whole cents: "1.23".
  static std::string SwitchCoinsToMoney(int coins, int decimals = 2);
  static std::string SwitchCentsToMoney(int cents);

  // Withdrawals (RBManagerWithdraw.cpp). Amounts are cents.

  /// Fetches the records, then the items.
  void FristRequestWithdrawData(engine::Callback<> callback);
  /// Fetches the items.
  void RequestWithDrawTaskState(engine::Callback<> callback);
  const std::vector<DaxNative::Ads::WithDrawJsonMissionData>& GetWithDrawListData() const;
  /// The items of the real balance.
  std::vector<DaxNative::Ads::WithDrawJsonMissionData> GetWithDrawListDataTrue() const;
  /// The items of the virtual balance.
  std::vector<DaxNative::Ads::WithDrawJsonMissionData> GetWithDrawListDataFalse() const;
  /// The first real item, or the first after it that is cheaper and can still be withdrawn today.
  int GetMinimumWithdrawMoney() const;
  /// No real item that can still be withdrawn today is cheaper.
  bool IsMinimumWithdrawMoney(int cents) const;

  /// While real red bags are off, makes the last virtual item the server's local entry; else leaves it none.
  void RecordVirtualItems(bool isRealOpen);

  void RequestTxRecord(engine::Callback<> callback);
  const std::vector<DaxNative::Ads::TxRecordData>& GetTxRecordData() const;
  /// That very amount has been withdrawn before.
  bool IsWithdrawTargetMoney(int cents) const;
  void CheckShowQQInfo();

  /// What the player is told while a withdrawal awaits its answer, and of a refusal that gives no reason.
  static constexpr std::string_view kWithdrawalQueued = "红包排队中，请稍后重试~";

  /// The least balance that TxAll pays out.
  int GetMinTxAmount() const;
  /// A withdrawal awaits its answer. One that gets none is given up on after a while: the balances on screen are then
  /// read from the account again, and a newer one may be sent.
  bool isWithdrawing() const { return engine::Time().realNow() < withdrawalDeadline; }
  /// Withdraws the whole balance. Both do nothing while `isWithdrawing`. Whatever window asked, the hub tells each
  /// answer once, even one given up on: the success alert or the toast, on the board once the player is back there
  /// if the answer came elsewhere. It reads the balances from the account after each answer, and on success raises
  /// `WithDrawSucc` before it calls back.
  void TxAll(engine::Callback<> callback);
  void WxWithDraw(engine::Callback<> callback, int moneyFen, int type);

  // Sharing, promoted apps and click reports (RBManagerPromotion.cpp)

  void ShareFriends();
  void ShareMoments();
  std::optional<DaxNative::Ads::ApkInfoListData> GetDLApkInfo() const;
  /// An app was offered with a paid video, and the offer has not been shown yet.
  bool IsNeedInstallApk() const { return mApkInstallInfo.has_value(); }
  const std::optional<DaxNative::Ads::ApkInfoData>& GetApkInfo() const { return mApkInstallInfo; }
  void ClearApkInfo() { mApkInstallInfo.reset(); }
  /// Installs or opens that app.
  void StartTargetApk();
  void AppInstallRewardCallback(const DaxNative::Ads::CoinsChangeData& inCoinChangeData);
  /// Notes where the pointer went down on a button; at its release, sends the click report.
  void GetPosition(const engine::SceneObject& button, bool isDown, std::string_view type = {},
                   std::string_view caseType = {});

  /// Real red bags are on.
  bool isOpen = true;
  ADConfig adConfig;
  /// The latest payment into the real balance.
  std::optional<DaxNative::Ads::CoinsChangeData> coinsChangeData;
  /// The SDK's words on the latest paid video.
  std::string rbVideoTips;
  /// Offers turned down since the last red-bag video.
  int adCloseNum = 0;
  /// A video has started since the first of the open dialogs opened.
  bool isNoShowBanner = false;
  /// The player has withdrawn a yuan at once, and may see the support contact.
  bool isShowQQ = false;
  /// The cents that the latest TxAll asked for.
  int txAllRecord = 0;
  bool isOwnWithdrawItems = true;

 private:
  using Densities = std::map<E_DensityType, int>;

  void ListenForRelogin();
  void ListenForLoginExit();
  void ReadRewardRates();
  /// The developer's switch while test data are on, else `otherwise()`.
  void SwitchRealRedBags(std::string_view caller, bool (*otherwise)());

  /// False while the cool-down lasts, which the player is then told.
  bool CheckCoolDown() const;
  /// Tells the player that the video failed. One error of the SDK answers a plain and a red-bag video alike, in the
  /// same frame: it is one failure, and is told once.
  void AnnounceFailure(const std::string& message, std::string_view fallback);
  void RequestRBVideo(int adType, bool isForce);
  /// Asks for a plain video at the current ad point.
  void RequestVideo(bool inIsFullScreenAd, bool isEscapeFrozenTime);
  int PickVideoKind(int wish) const;
  void AddVideoSuccessPlayCallbackOnce(bool isEscapeFrozenTime);
  void OnRBVideoResult(bool success, const DaxNative::Ads::CoinsChangeData* change, const std::string& message);
  void OnVideoResult(bool success, const std::string& message);

  /// What a withdrawal was sent for, kept until its answer.
  struct Withdrawal {
    int number;
    int cents;
    /// The server's entry, whose success also empties the local list.
    bool isServerEntry;
  };
  /// An answer that the player is yet to be told.
  struct Outcome {
    bool isSuccess;
    int cents;
    std::string message;
  };

  /// False while another is under way.
  bool BeginWithdrawal();
  void WatchWithdrawals();
  /// Once the latest withdrawal has waited too long, shows the account as it is.
  void GiveUpIfDue();
  void SettleWithdrawal(const Withdrawal& withdrawal, bool success, const std::string& message);
  /// Reads both balances from the account, and has the screen show them.
  void ShowAccount();
  void TellOutcomes();

  bool mIsInit = false;
  bool mIsIBU = true;
  bool mIsWhitePlatform = false;
  int _roleLv = 1;

  Densities adDensityCfg;
  Densities adDensityCfgTest;
  Densities adDensityCur;
  /// The running sums of the weights of the video kinds; empty without weights.
  std::vector<int> rewardRateList;

  std::string mAdType;
  std::string mFullScreenAdType;
  bool isFullScreenAd = false;
  /// When the cool-down began, in milliseconds since 1970 UTC.
  std::int64_t lastVideoTime;
  /// The frame of the failure last told, and the SDK's message.
  std::int64_t toldFailureFrame = -1;
  std::string toldFailure;
  std::map<std::string, bool, std::less<>> mAdPlayStateRecord;

  std::optional<DaxNative::Ads::ApkInfoData> mApkInstallInfo;
  PositionData positionData;
  /// In real time; 0 once the latest withdrawal has its answer or has been given up on.
  double withdrawalDeadline = 0;
  /// The withdrawals begun, which numbers them, so that an answer knows whether it is for the latest. One held back
  /// counts nothing.
  int withdrawalsBegun = 0;
  Withdrawal latestWithdrawal{};
  bool isWatchingWithdrawals = false;
  std::vector<Outcome> untold;
};

}  // namespace RBSDKWrapper
