// The side of the simulated SDK that shows on screen: videos, other ads, its own pages and the promoted apps.

#include <fmt/format.h>

#include "sandbox/screen/SandboxScreen.h"
#include "sandbox/sdk/MoneyAdsManager.h"

namespace sandbox {

using namespace engine;

namespace {

using Text = const std::string&;

constexpr int kShareToMoments = 1;

}  // namespace

void MoneyAdsManager::DefineVideos() {
  DefineConstant("getFrozenTime", settings.frozenTime);
  DefineQuery("isBeyondMax", [this](const Account& account) { return account.videosToday >= settings.dailyVideoCap; });
  DefineQuery("getContinueNum", DoublesLeft);
  DefineQuery("getDirectNum", [this](const Account& account) {
    return std::min(DirectVideosLeft(account), settings.dailyVideoCap - ToInt(account.videosToday));
  });

  Define("playRewardedVideo", [this](int rewardType) { PlayRewardedVideo(rewardType, 0); });
  Define("playRewardedVideo",
         [this](int rewardType, int entranceType) { PlayRewardedVideo(rewardType, entranceType); });
  Define("getReward", [this](int, int, Text) {
    PlayVideo(
        {VideoKind::Coins}, [this](Session& session, Payment payment) { TellMoney(session, payment, true); },
        [this](Session& session, Text message) {
          // Its own answer carries no reason, which the video's error tells.
          Tell(session, kMoneyListener, "onNoMoneyClose");
          Tell(session, kVideoListener, "onError", message);
        });
  });
  Define("closeEvent", [this] { PlayFullScreenVideo(); });
  Define("completeVideo", [] {});
}

void MoneyAdsManager::PlayRewardedVideo(int rewardType, int entranceType) {
  const Video video{static_cast<VideoKind>(rewardType), static_cast<Entrance>(entranceType)};
  PlayVideo(
      video,
      [this, video](Session& session, Payment payment) {
        if (video.kind != VideoKind::Plain) return TellCoins(session, payment, Cause::Video);
        Tell(session, kVideoListener, "onSuccess");
      },
      [this](Session& session, Text message) { Tell(session, kVideoListener, "onError", message); });
}

void MoneyAdsManager::PlayVideo(Video video, PaymentHandler paid, Server::RefusalHandler failed) {
  const bool isPaid = IsPaid(video);
  try {
    AdmitVideo(video, isPaid);
  } catch (const Refusal& refusal) {
    return Refuse(refusal, failed);
  }
  mServer.Request([this](Session& session) { Tell(session, kVideoListener, "onStart"); });
  const auto ended = [this, video, isPaid, paid, failed](bool isWatched) {
    const auto finish = [=, this](Session& session) {
      if (!isWatched) throw Refusal("视频未看完，没有获得奖励");
      FinishVideo(session, video, paid);
    };
    // The game rewards such a video itself, and the reward is not lost for want of a place to count the video.
    const auto uncounted = [=, this](Session& session, Text message) {
      if (message != kUnsavedAccount || isPaid) return failed(session, message);
      paid(session, {});
      TellVideoClosed(session);
    };
    mServer.Request(finish, uncounted);
  };
  screen->PlayVideo(settings.videoSeconds, {screen.get(), ended});
}

void MoneyAdsManager::Refuse(const Refusal& refusal, Server::RefusalHandler refused) {
  mServer.Request([refusal](Session&) { throw refusal; }, std::move(refused));
}

bool MoneyAdsManager::IsPaid(Video video) const {
  return video.kind != VideoKind::Plain || (isForPayout && isForPayout());
}

void MoneyAdsManager::AdmitVideo(Video video, bool isPaid) {
  if (settings.videoFails) throw Refusal("模拟视频加载失败");
  if (video.kind < VideoKind::Plain || video.kind > VideoKind::Hybrid) throw Refusal("没有这种视频");
  CheckVideo(mServer.Current(), video, settings.dailyVideoCap);
  // A video that could not pay would be watched for nothing. The file is asked, since it may have filled or been
  // taken away since it was last written.
  if (isPaid && !mServer.CanSave()) throw Refusal(kUnsavedAccount);
  if (video.kind == VideoKind::Plain) return;

  const Count now = Time().utcMillis();
  if (lastRedBagVideoMillis && now >= *lastRedBagVideoMillis &&
      (now - *lastRedBagVideoMillis) / 1000 < settings.frozenTime) {
    throw Refusal("领取太频繁，请稍后再试");
  }
  lastRedBagVideoMillis = now;
}

void MoneyAdsManager::FinishVideo(Session& session, Video video, const PaymentHandler& paid) {
  const int levelBefore = session.account.level();
  paid(session, PayVideo(session.account, video, session.chance));
  TellVideoClosed(session);
  const int level = session.account.level();
  if (level > levelBefore) Tell(session, kUpgradeListener, "onUpgrade", level);
  if (settings.hbModel != SandboxSettings::kRealOnly) TellSignState(session);
}

void MoneyAdsManager::TellVideoClosed(Session& session) {
  Tell(session, kVideoListener, "onClose", fmt::format("{}", settings.videoSeconds));
}

// It pays nothing itself and only reports that it has closed, so it makes no difference whether it was watched.
void MoneyAdsManager::PlayFullScreenVideo() {
  // The game goes on beneath a video and may ask for this one meanwhile, which must not cost the player a reward.
  if (screen->isPlayingVideo()) return;
  const auto failed = [this](Session& session, Text message) { Tell(session, kVideoListener, "onError", message); };
  const bool isPaid = IsPaid({});
  try {
    if (settings.videoFails) throw Refusal("模拟视频加载失败");
    if (isPaid && !mServer.CanSave()) throw Refusal(kUnsavedAccount);
  } catch (const Refusal& refusal) {
    // Its close is all that it reports, so it fails as any video does.
    return Refuse(refusal, failed);
  }
  const auto closed = [this, isPaid, failed](bool) {
    // The close itself changes nothing in the account, so the file is asked again whether it could keep what the
    // game asks for next, since it may have filled while the video played.
    if (isPaid && !mServer.CanSave()) return Refuse(Refusal(kUnsavedAccount), failed);
    mServer.Request([this](Session& session) { TellCoins(session, {}, Cause::FullScreenVideoClosed); });
  };
  screen->PlayVideo(settings.videoSeconds, {screen.get(), closed});
}

void MoneyAdsManager::DefineNote(const char* method, std::string note) {
  Define(method, [this, note] { screen->ShowNote(note); });
}

void MoneyAdsManager::DefineAdsAndPages() {
  for (const char* method : {"loadAds", "loadSpalshAd", "closeBanner", "closeHbNativeAd", "closeLevelUpNativeAd"}) {
    Define(method, [] {});
  }
  Define("chooseAdPlatform", [](Text) {});
  const auto showNativeAd = [this] {
    if (settings.nativeAds) screen->ShowNote("原生广告");
    return settings.nativeAds;
  };
  Define("showLevelUpNativeAd", showNativeAd);
  Define("showHbNativeAd", [showNativeAd](int) { return showNativeAd(); });
  Define("showCardAd", [this](int) { screen->ShowNote("插屏广告"); });
  DefineNote("loadBanner", "横幅广告");
  DefineNote("showSplashAd", "开屏广告");

  DefineNote("gotoCoinsMarket", "金币商城页面");
  DefineNote("gotoCashPage", "提现页面");
  DefineNote("showNewRed", "新人红包页面");
  DefineNote("show1000Entrance", "千元活动页面");
  DefineNote("showDLDialog", "更多游戏页面");
  DefineNote("requestCalendarPermission", "日历提醒");
  Define("share",
         [this](Text, int type) { screen->ShowNote(type == kShareToMoments ? "分享到朋友圈" : "分享给好友"); });
  Define("getZxingImage", ShareQrText);
}

void MoneyAdsManager::DefinePromotedApps() {
  DefineQuery("getApkInfo4Vexo", AppOfferText);
  DefineQuery("getDLApksInfo4Vexo", AppListText);
  DefineQuery("getInstallRewardState", [](const Account& account) { return NextApp(account) ? 0 : 1; });
  Define("onDLApkClicked", [this](Text package) { RequestInstall(package); });
  Define("startTargetApk", [this] {
    if (const PromotedApp* app = NextApp(mServer.Current())) RequestInstall(std::string(app->package));
  });
}

void MoneyAdsManager::RequestInstall(std::string package) {
  screen->ShowNote("安装应用");
  mServer.Request([this, package](Session& session) {
    TellCoins(session, InstallApp(session.account, package), Cause::AppInstall);
  });
}

}  // namespace sandbox
