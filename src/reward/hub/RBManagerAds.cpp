/*
 * Plays the reward videos and turns their results into counts, stored totals and events. A request
 * records its ad type and asks the SDK for a video; one callback runs when the video starts to
 * play and another brings its result. Members such as mAdType and isFullScreenAd carry the
 * request's details over to that result, so they are set before the SDK is asked. A red-bag video
 * brings its payment with the result, while a plain one brings just success or failure.
 */
#include <fmt/format.h>

#include <algorithm>

#include "game/tips/TipManager.h"
#include "reward/controllers/RBCtrl.h"
#include "reward/controllers/RewardController.h"
#include "reward/economy/FRBDataManager.h"
#include "reward/economy/FRBManager.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/events/RBEventManager.h"
#include "reward/hub/RBManager.h"
#include "reward/hub/Sdk.h"
#include "reward/tips/UIRBTipsCtr.h"
#include "sdk_bridge/records/SdkText.h"

namespace RBSDKWrapper {

using namespace engine;
using namespace DaxNative::Ads;

namespace {

constexpr int kMillisPerSecond = 1000;

// IsRBAd answers true for every type that is not listed here.
constexpr std::array noRBAdTypeArr{RBAdType::RedBagWithdraw, RBAdType::FRedBagWithdraw, RBAdType::BuyProp};
constexpr std::array<std::string_view, 0> fRBAdTypeArr{};

void ReportVideo(int dotType) { Sdk().FunReprt(std::string(DotCommand::Dot_Video), ToJson(VideoJson{dotType})); }

void CountPaidVideo() {
  FRBDataManager::I().setAdNum_special(FRBDataManager::I().adNum_special() + 1);
  FRBManager::I().CheckFRBDecrease();
}

}  // namespace

void RBManager::AnnounceFailure(const std::string& message, std::string_view fallback) {
  RBEventManager::Dispatcher(RBEvents::AdLoadingState, false);
  RBEventManager::Dispatcher(RBEvents::AdRBFail);
  const std::int64_t frame = Time().frame();
  // A failure that arrives twice in one frame with the same text is shown once, though its events
  // go out both times. The same text in a later frame is shown again.
  const bool isTold = frame == toldFailureFrame && message == toldFailure;
  toldFailureFrame = frame;
  toldFailure = message;
  if (!isTold) UIRBTipsCtr::ShowMsg(message.empty() ? fallback : message);
}

bool RBManager::CheckCoolDown() const {
  // Whole seconds, rounded down: with a frozen time of 30 and 12900 ms gone, elapsed is 12 and the
  // player is told 18. The next video is allowed once left reaches 0.
  const std::int64_t elapsed = (Time().utcMillis() - lastVideoTime) / kMillisPerSecond;
  const std::int64_t left = Sdk().GetFrozenTime() - elapsed;
  if (left > 0) TipManager::Instance().ShowMsg(fmt::format("还剩{0}秒可以领取", left));
  return left <= 0;
}

void RBManager::ShowRBVideo(std::string_view inAdType, int adType, bool isForce, int dotType) {
  if (!CheckCoolDown()) return;
  mAdType = inAdType;
  // The cooldown runs from the request here, so the start callback is registered with false below
  // and does not restart it.
  lastVideoTime = Time().utcMillis();
  adCloseNum = 0;
  if (dotType != DotRBType::kNoReport) ReportVideo(dotType);
  Log(fmt::format("******ShowRBVideo adType = {0}  IBU = {1} ", mAdType, TrueOrFalse(mIsIBU)));
  // The switch is read before the kind of video is chosen, and that kind suits the controller that takes the payout:
  // the SDK pays a red-bag video, and the server pays after a plain one. So one video is paid once.
  ToF();
  if (RewardController::IsRedBagVideoPaidByServer()) return RequestVideo(false, false);
  if (Sdk().IsBeyondMax()) return UIRBTipsCtr::ShowMsg("今日红包已达上限，请明日再来");
  RBEventManager::Dispatcher(RBEvents::AdLoadingState, true);
  RequestRBVideo(adType, isForce);
  AddVideoSuccessPlayCallbackOnce(false);
}

void RBManager::RequestRBVideo(int adType, bool isForce) {
  const int kind = isForce ? adType : PickVideoKind(adType);
  Log(fmt::format("*** RequestRBVideo ** adType = {}", kind));
  FRBManagerServer::I().rewardState = E_FRBServerState::Ad;
  Sdk().ShowCoinVideoAd(kind, {this, &RBManager::OnRBVideoResult});
}

// Test data overrides the real switches: open gives coins, closed gives the caller's wish, and
// neither gives kNothing. Otherwise a closed isOpen gives the wish, and an open one gives
// GetAdType() if the server is open too, or coins if it is not.
int RBManager::PickVideoKind(int wish) const {
  if (const FRBDataManager& overrides = FRBDataManager::I(); overrides.isUseTestData()) {
    if (overrides.isOpenTrue()) return VideoKind::kCoins;
    return overrides.isOpenFalse() ? wish : VideoKind::kNothing;
  }
  if (!isOpen) return wish;
  return FRBManagerServer::I().isOpen ? GetAdType() : VideoKind::kCoins;
}

void RBManager::OnRBVideoResult(bool success, const CoinsChangeData* change, const std::string& message) {
  Log(fmt::format("****** ShowCoinVideoAd result = {}data = {}", TrueOrFalse(success), change ? ToJson(*change) : ""));
  if (!success) return AnnounceFailure(message, UIRBTipsCtr::kTryAgainLater);
  rbVideoTips = message;
  CountPaidVideo();
  // The new totals are in place before ADRBSucc, so its handlers can read them through coins() and
  // money(). A success must come with a change; a failure may come without one.
  coinsChangeData = *change;
  RBEventManager::Dispatcher(RBEvents::ADRBSucc);
  if (std::optional<ApkInfoData> offer = Sdk().GetApkInfo()) mApkInstallInfo = std::move(offer);
}

// With isEscapeFrozenTime true, the video has to wait out the cooldown and starts a new one when
// it begins to play; with false it does neither. A refused call leaves mAdType as it was.
void RBManager::ShowVideo(std::string_view inAdType, bool inIsFullScreenAd, bool isEscapeFrozenTime, int dotType,
                          bool isSendDot) {
  if (isEscapeFrozenTime && !CheckCoolDown()) return;
  if (isSendDot) ReportVideo(dotType);
  ToF();
  mAdType = inAdType;
  RequestVideo(inIsFullScreenAd, isEscapeFrozenTime);
}

void RBManager::RequestVideo(bool inIsFullScreenAd, bool isEscapeFrozenTime) {
  isFullScreenAd = inIsFullScreenAd;
  RBEventManager::Dispatcher(RBEvents::AdLoadingState, true);
  FRBManagerServer::I().rewardState = E_FRBServerState::Ad;
  Sdk().ShowVideoAd({this, &RBManager::OnVideoResult});
  AddVideoSuccessPlayCallbackOnce(isEscapeFrozenTime);
}

void RBManager::OnVideoResult(bool success, const std::string& message) {
  if (!success) return AnnounceFailure(message, "广告播放失败，请稍后重试~");
  // A full-screen ad ends here: it is not counted as a paid video and sends no ADRBSucc.
  if (isFullScreenAd) return;
  CountPaidVideo();
  RBEventManager::Dispatcher(RBEvents::ADRBSucc);
}

void RBManager::AddVideoSuccessPlayCallbackOnce(bool isEscapeFrozenTime) {
  const auto onStart = [this, isEscapeFrozenTime] {
    if (isEscapeFrozenTime) lastVideoTime = Time().utcMillis();
    rbVideoTips.clear();
    isNoShowBanner = true;
    RBEventManager::Dispatcher(RBEvents::AdLoadingState, false);
    RBEventManager::Dispatcher(RBEvents::ADRB_PlayStart);
    CloseHbNativeAd();
  };
  Sdk().AddVideoSuccessPlayCallbackOnce({this, onStart});
}

bool RBManager::IsRBAd() const { return std::ranges::count(noRBAdTypeArr, mAdType) == 0; }

bool RBManager::IsFRBAd() const { return std::ranges::count(fRBAdTypeArr, mAdType) > 0; }

void RBManager::ResetAdPlayStateRecord(std::string_view type, bool state) {
  mAdPlayStateRecord[std::string(type)] = state;
}

bool RBManager::IsAdPlayed(std::string_view type) const {
  // A type that was never recorded counts as not played, and the lookup adds no entry for it.
  const auto entry = mAdPlayStateRecord.find(type);
  return entry != mAdPlayStateRecord.end() && entry->second;
}

void RBManager::ShowFullScreenVideoAd(std::string_view fullScreenAdType) {
  mFullScreenAdType = fullScreenAdType;
  // Else its close would count as the end of an earlier video for a prop or a withdrawal, and pay no red bag.
  if (!IsRBAd()) mAdType = fullScreenAdType;
  Sdk().ShowFullScreenVideoAd();
}

Routine RBManager::ShowCardAd(float dt, bool isForce) {
  co_await Seconds(dt);
  bool& isEnabled = RBCtrl::I()->isCardAdEnable;
  Log(fmt::format("------------ShowCardAd{}", TrueOrFalse(isForce)));
  Log(fmt::format("------------isCardAdEnable{}", TrueOrFalse(isEnabled)));
  // An unforced call uses the switch up: it shows the card if the switch is on and turns it off,
  // so the next one shows nothing until it is on again. A forced call leaves the switch alone.
  if (isForce || std::exchange(isEnabled, false)) Sdk().ShowCardAd(RedpacketCardAdType::Other);
}

bool RBManager::ShowHbNativeAd(int dp) { return Sdk().ShowHbNativeAd(dp); }

void RBManager::CloseHbNativeAd() { Sdk().CloseHbNativeAd(); }

void RBManager::CloseBanner() { Sdk().CloseBanner(); }

void RBManager::SetupAds() { Sdk().SetupAds(); }

}  // namespace RBSDKWrapper
