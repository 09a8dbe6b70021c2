/*
 * Checks the smaller services beside the red packets: analytics, mediated video ads, the
 * placeholder ad and vibration. Each test drives a service directly and then reads what reached
 * the outside, which is the recorded Java calls, the haptics played, the preferences or the text
 * lines that ListenTo collects from a video's callbacks. Answers from an ad arrive in later
 * frames, so a test has to wait or step before it looks. Where a setting or a stored value is to
 * take effect, a restart comes in between.
 */
#include "app_support/AppTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Json.h"
#include "engine/host/Platform.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/java/Java.h"
#include "engine/storage/Preferences.h"
#include "foundation/sound/AudioManager.h"
#include "sdk_bridge/VideoAdLog.h"
#include "sdk_bridge/analytics/QorAnalytics.h"
#include "sdk_bridge/device/VibrationController.h"
#include "sdk_bridge/plain_ads/BaseAdManager.h"

using namespace DaxNative;
using namespace engine;
using namespace testing;
using Analytics::AnalyticsWrapper;
using Vibrations::VibrationController;

namespace {

class SideModules : public AppTest {
 protected:
  /// The arguments of each report since last asked.
  static std::vector<std::string> TakeReports() {
    std::vector<std::string> reports;
    for (const JavaCall& call : Single<Java>().calls().Take()) {
      if (call.method == "customerEvent") reports.push_back(call.ToJson()["args"].dump());
    }
    return reports;
  }

  // The wait comes first so that answers from later frames are included; emptying the list then
  // leaves the next check with what is new.
  std::vector<std::string> TakeHeard(float seconds = 0.1f) {
    Wait(seconds);
    return std::exchange(heard, {});
  }

  std::vector<std::string> heard;
};

TEST_F(SideModules, AOnceOnlyEventIsNotSentAgainAfterARestart) {
  // Text that does not parse counts as no events sent, so the first report still goes out.
  Prefs().SetString("QorAnalytics", "{broken");
  Launch();
  // This instance keeps its own list under BaseAnalytics and sends nothing to Java, so its event
  // does not use up the wrapper's of the same name.
  Analytics::BaseAnalytics::Instance().ReportOnce("first");
  for (const char* key : {"first", "first"}) AnalyticsWrapper::Instance().ReportOnce(key);
  EXPECT_THAT(TakeReports(), ElementsAre(R"(["first"])"));

  Restart();
  Launch();
  for (const char* key : {"first", "second"}) AnalyticsWrapper::Instance().ReportOnce(key);
  Analytics::BaseAnalytics::Instance().ReportOnce("third");
  EXPECT_THAT(TakeReports(), ElementsAre(R"(["second"])"));
  EXPECT_EQ(Prefs().GetString("QorAnalytics"), R"({"events":["first","second"]})");
  EXPECT_EQ(Prefs().GetString("BaseAnalytics"), R"({"events":["first","third"]})");
}

TEST_F(SideModules, ATimerReportsFromItsOneStartForAsLongAsThatFits) {
  auto& analytics = AnalyticsWrapper::Instance();
  analytics.TimerEnd("play");
  analytics.TimerStart("play");
  // Ending does not stop the timer: each end measures from the one start, so 1500 is followed by
  // 1500 + 500 = 2000. The last skip brings the total past 2,147,483,647, the largest int, and
  // nothing is reported. Nor is anything for the end that came before the start.
  for (std::int64_t millis : {1500LL, 500LL, 1LL << 31}) {
    Time().SkipDate(millis);
    analytics.TimerEnd("play");
  }
  EXPECT_THAT(TakeReports(), ElementsAre(R"(["play",1500])", R"(["play",2000])"));
}

TEST_F(SideModules, AHostWithoutJavaIsNeverCalled) {
  UseSettings(R"({"java": {"hostPlatform": 0}})");
  Restart();
  AnalyticsWrapper::Instance().Report("key");
  QOR::VideoAd ad(7);
  ad.LoadAd();
  EXPECT_FALSE(ad.IsAdPlayable());
  EXPECT_THAT(Single<Java>().calls().Take(), IsEmpty());
}

TEST_F(SideModules, AMediatedVideoPlaysOnceForEachLoad) {
  QOR::VideoAd ad(7);
  ListenTo(ad, heard);
  ad.LoadAd();
  EXPECT_THAT(TakeHeard(), ElementsAre("playable"));
  EXPECT_TRUE(ad.IsAdPlayable());
  ad.PlayAdVideo();
  EXPECT_THAT(TakeHeard(), ElementsAre("start"));
  EXPECT_THAT(TakeHeard(3), ElementsAre("completed", "end true false", "close"));

  // One load is good for one playing, so without another the placement answers with an error and
  // does not start.
  ad.PlayAdVideo();
  EXPECT_THAT(TakeHeard(), ElementsAre("error 2"));

  ad.LoadAd();
  ad.PlayAdVideo();
  // Drops what was heard up to the start, so that the lines below belong to leaving early: no
  // completion, and an end whose first value is false.
  TakeHeard();
  ScriptedPointer().Tap(Find("btnLeaveVideo"));
  EXPECT_THAT(TakeHeard(), ElementsAre("end false false", "close"));
}

TEST_F(SideModules, AMediationAnswerNeedsItsCallbackBothWhenSentAndWhenDelivered) {
  auto ad = std::make_unique<QOR::VideoAd>(7);
  ad->LoadAd();
  Step();
  // No callback was set when the answer was sent, and setting one afterwards does not bring it
  // back.
  ListenTo(*ad, heard);
  EXPECT_THAT(TakeHeard(), IsEmpty());

  ad->setVideoAdPlayable({kNoOwner, [this] { heard.push_back("playable"); }});
  ad->LoadAd();
  Step();
  // The placement is destroyed between sending and delivery, and the answer on its way must then
  // reach nobody.
  ad.reset();
  EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(SideModules, ThePlaceholderAdCanBeDraggedAndMutesTheMusicUntilItsButtonIsPressed) {
  AudioManager::Instance().PlayBGM("bg");
  const auto isMuted = [] {
    return std::ranges::any_of(AudioManager::Instance().object().GetAllInChildren<AudioSource>(),
                               [](AudioSource* source) { return source->mute(); });
  };
  Ads::AdManagerWrapper::Instance().ShowFullscreenAd();
  // Asking twice must not stack two ads: one tap on the button below has to be enough to remove it
  // and restore the music.
  Ads::AdManagerWrapper::Instance().ShowFullscreenAd();
  Step();
  EXPECT_TRUE(isMuted());

  const ScriptedPointer finger;
  const Vec2 before = finger.CenterOf(Find("btnSure"));
  // The first drag starts outside the ad and moves nothing. The second starts on it and goes from
  // (50, 1800) to (150, 1600), which is the whole shift of (100, -200).
  finger.Drag({50, 500}, {250, 300});
  finger.Drag({50, 1800}, {150, 1600});
  EXPECT_EQ(finger.CenterOf(Find("btnSure")) - before, Vec2(100, -200));

  finger.Tap(Find("btnSure"));
  EXPECT_FALSE(isMuted());
  EXPECT_THROW(Find("btnSure"), std::exception);
}

TEST_F(SideModules, TheDeviceModelDecidesOnlyHowTheVibrationSwitchStarts) {
  // An iPhone needs a whole number of at least 9 before the comma, so 8, 12x and a missing number
  // all fail. An iPad is refused, and the desktop passes.
  const std::pair<const char*, bool> models[] = {{"iPhone8,1", false},   {"iPhone9,3", true}, {"iPhone10,2", true},
                                                 {"iPhone12x,1", false}, {"iPhone", false},   {"Linux desktop", true},
                                                 {"iPad13,1", false}};
  for (const auto& [model, isSupported] : models) {
    Single<Platform>().deviceModel = model;
    EXPECT_EQ(VibrationController::IsSupportLightVibrate(), isSupported) << model;
  }
  // The model is still the last of the list, the iPad, so the switch starts off.
  EXPECT_FALSE(VibrationController::Instance().canVibrate);
  Restart();
  VibrationController::Instance().Haptic(HapticKind::Warning);
  // The explicit choice overrules the model and is stored, so the second haptic is felt while the
  // one before it was not.
  VibrationController::Instance().SetVibrate(true);
  VibrationController::Instance().Haptic(HapticKind::Success);
  EXPECT_THAT(Single<Haptics>().TakePlayed(), ElementsAre(HapticKind::Success));
  EXPECT_EQ(Prefs().GetInt("_ctrl_vibrate"), 1);
}

TEST_F(SideModules, ImpactsAreFeltOnlyWhereTheSoundServiceAllowsShaking) {
  VibrationController& vibration = VibrationController::Instance();
  for (bool canShake : {false, true}) {
    AudioManager::Instance().canPlayerShake = canShake;
    vibration.ImpactSustain(0.1f, 0.35f, 0);
    vibration.ImpactSustain(0, 1, 0);  // no interval, or one that goes back, would buzz for ever
    vibration.ImpactSustain(-0.1f, 1, 0);
    vibration.DelayImpact(0.5f);
    // Long enough for the impact delayed by half a second to arrive as well.
    Wait(1);
    EXPECT_THAT(Single<Haptics>().TakePlayed(), AllOf(SizeIs(canShake ? 5 : 0), Each(HapticKind::LightImpact)));
  }
}

}  // namespace
