/*
 * Checks the windows that offer a red bag for a video: when they appear, what refusing or watching
 * leads to, and whether the finished level is handed on. Tests open an offer directly or bring it
 * about on the board, press a button and look at the windows, the ledger and the calls made to the
 * SDK. TakeCalls empties what it returns, so each check covers the calls since the last one of
 * that name.
 */
#include "RedBagTest.h"
#include "engine/ui/Image.h"
#include "game/App.h"
#include "game/barriers/BarrierItemCtrl.h"
#include "game/barriers/BarrierKinds.h"
#include "game/windows/UIPassLvPopUp.h"
#include "reward/economy/FRBDataManager.h"
#include "reward/economy/FRBManager.h"
#include "reward/gains/UIRBGainRedBag.h"
#include "reward/hub/RBAdType.h"
#include "reward/offers/UIFRBIntelligentForecast.h"
#include "reward/offers/UIFRBPassLv.h"
#include "reward/offers/UIFRBPassLvAd.h"
#include "reward/offers/UIRBGameRedBag.h"
#include "reward/offers/UIRBPassLvRedBag.h"

using namespace engine;
using namespace RBSDKWrapper;
using namespace testing;

namespace {

using Offers = RedBagTest;
using enum UIRBPassLvRedBag::E_RBPopUpType;

// Under these settings a broken red bag brings the forecast in place of UIRBGameRedBag.
constexpr std::string_view kForecastMode = R"({"hbModel": -1, "isIBU": true})";

// Starts with the fill incomplete, where a press gives a toast and no window. Closing the offer
// leaves the bag full, so it can be opened again, while a watched video sets the interval back to
// 0.
TEST_F(Offers, CombosFillTheHudsRedBagAndOnlyAVideoEmptiesIt) {
  Start(R"({"barriersPerLevel": 0})");
  PressAndWait("trsRedBagBtn");
  EXPECT_THAT(TextsOnScreen(), Contains("红包进度未达成，精彩操作可以增加获取红包进度!"));
  EXPECT_FALSE(IsOpen<UIRBPassLvRedBag>());

  // Sets the counter so that one big combo is enough. The row of eight then fills the bag, and
  // refusing moves the interval from 2 to 3.
  Controller().setRbConstOpenInterval(2);
  Tap(*LayRow(kApple, 8).front());
  Wait(kFlightTime);
  EXPECT_EQ(Seen("trsRedBagBtn/fill")->Get<Image>()->fillAmount(), 1);
  PressAndWait("trsRedBagBtn");
  // The close button is still missing right after opening and is there a second later.
  EXPECT_FALSE(Seen("UIRBPassLvRedBag/btnClose"));
  Wait(1);
  PressAndWait("UIRBPassLvRedBag/btnClose");
  EXPECT_EQ(Controller().rbConstOpenInterval(), 3);

  PressAndWait("trsRedBagBtn");
  PressAndWait("btnOpen");
  EXPECT_FALSE(IsOpen<UIRBPassLvRedBag>());
  EXPECT_EQ(Controller().rbConstOpenInterval(), 0);
  // This offer was opened from the HUD in the middle of a level, so there is no level to hand on.
  EXPECT_FALSE(IsOpen<UIPassLvPopUp>());
}

TEST_F(Offers, EverySecondRefusalBringsACardAd) {
  Start();
  // Expected card ads for three refusals in a row. The game is not restarted in between, because
  // the count has to carry over.
  for (const int cardAds : {0, 1, 0}) {
    Show<UIRBGameRedBag>();
    Press("btnClose");
    Wait(1.2f);
    EXPECT_THAT(TakeCalls("showCardAd"), SizeIs(cardAds));
  }
}

// Covers a video that fails to load, with and without real red bags, and a daily cap of zero. In
// each case the close button must come back, or the player would be stuck in the window.
TEST_F(Offers, AVideoThatIsNotPlayedPaysNothingAndLeavesAWayOut) {
  const struct {
    std::string_view sandbox, toast;
  } cases[] = {
      {R"({"videoFails": true})", "模拟视频加载失败"},
      {R"({"videoFails": true, "hbModel": -1})", "模拟视频加载失败"},
      {R"({"dailyVideoCap": 0})", "今日红包已达上限，请明日再来"},
  };
  for (const auto& [settings, toast] : cases) {
    SCOPED_TRACE(settings);
    Start(settings);
    const sandbox::Ledger before = sandbox::ReadLedger();
    Show<UIRBPassLvRedBag>(PassLv, false);
    EXPECT_FALSE(Seen("UIRBPassLvRedBag/btnClose"));
    PressAndWait("btnOpen");
    EXPECT_THAT(TextsOnScreen(), Contains(toast));
    Wait(1);
    PressAndWait("UIRBPassLvRedBag/btnClose");
    EXPECT_TRUE(IsOpen<UIPassLvPopUp>());
    // The whole ledger is compared, so a change in either balance fails the test.
    EXPECT_EQ(sandbox::ReadLedger(), before);
  }
}

// Two offers are open at once, and closing the upper one must not take away the lower one's
// reaction to its own video.
TEST_F(Offers, AnOfferThatCloseLeavesTheOtherToCloseAsWatched) {
  Start();
  Show<UIRBGameRedBag>();
  Show<UIRBPassLvRedBag>(OpenRB, true);
  PressAndWait("UIRBPassLvRedBag/btnClose");
  ASSERT_FALSE(IsOpen<UIRBPassLvRedBag>());
  PressAndWait("UIRBGameRedBag/btnOpen");
  EXPECT_FALSE(IsOpen<UIRBGameRedBag>());
}

TEST_F(Offers, ABrokenRedBagBringsItsOfferOrTheForecastAndOnlyTheOfferTakesTheFlag) {
  for (const bool isForecast : {false, true}) {
    Start(isForecast ? kForecastMode : "{}",
          {.barriers = R"(<object name="bag" include="barriers/RedBag" position="0,1"/>)"});
    // Breaks the bag directly, which avoids having to set up a match beside it.
    Seen("bag")->Get<BarrierRedBag>()->HandleDie();
    Wait(kPopTime);
    EXPECT_EQ(IsOpen<UIFRBIntelligentForecast>(), isForecast);
    EXPECT_EQ(IsOpen<UIRBGameRedBag>(), !isForecast);
    // The forecast needs no press because it starts its ad by itself.
    if (!isForecast) PressAndWait("btnOpen");
    bot.LeaveWindowsUntil("the gain", IsOpen<UIRBGainRedBag>);
    EXPECT_FALSE(IsOpen<UIFRBIntelligentForecast>());
    // The offer clears the flag on its way to the gain, while the forecast leaves it set.
    EXPECT_EQ(App::BarrierItemCtrl().isBrokenRB, isForecast);
  }
}

// Videos fail throughout, so no gain window gets in the way and the ledger must be unchanged at
// the end. The row with a passed level has to stay last: its window is not closed, and the other
// rows expect it to be absent.
TEST_F(Offers, TheForecastChoosesItsAdAndHandsOnlyAPassedLevelOn) {
  const struct {
    std::string_view adPoint, promise, request;
    bool isLevelPassed;
  } cases[] = {
      {RBAdType::RedBag_Open, "智能预估，马上提现", "playRewardedVideo", false},
      {RBAdType::FullScreenVideo_Other, "钱币多多，马上提现", "closeEvent", false},
      {RBAdType::FullScreenVideo_PassLv, "智能预估，马上提现", "closeEvent", true},
  };
  Start(R"({"hbModel": -1, "videoFails": true})");
  const sandbox::Ledger before = sandbox::ReadLedger();
  for (const auto& [adPoint, promise, request, isLevelPassed] : cases) {
    SCOPED_TRACE(adPoint);
    Show<UIFRBIntelligentForecast>(adPoint);
    EXPECT_EQ(TextOf("txtDesc"), promise);
    // Show has waited 1.1 seconds by now and the request must not be out yet. It follows within
    // the next 1.2 seconds.
    EXPECT_THAT(TakeCalls(request), IsEmpty());
    Wait(1.2f);
    EXPECT_THAT(TakeCalls(request), SizeIs(1));
    EXPECT_FALSE(IsOpen<UIFRBIntelligentForecast>());
    EXPECT_EQ(IsOpen<UIPassLvPopUp>(), isLevelPassed);
  }
  EXPECT_EQ(sandbox::ReadLedger(), before);
}

TEST_F(Offers, TheForecastsFullScreenVideoThatFailsToLoadIsTold) {
  Start(R"({"hbModel": -1, "videoFails": true})");
  Show<UIFRBIntelligentForecast>(RBAdType::FullScreenVideo_Other);
  Wait(1.2f);
  EXPECT_THAT(TextsOnScreen(), Contains("模拟视频加载失败"));
}

// An earlier video that pays no red bag must not leave a state behind that makes the forecast's
// own video go unpaid.
TEST_F(Offers, TheForecastPaysAfterAVideoForAPropOrAWithdrawalToo) {
  for (const std::string_view earlier : {RBAdType::BuyProp, RBAdType::RedBagWithdraw, RBAdType::FRedBagWithdraw}) {
    SCOPED_TRACE(earlier);
    Start(kForecastMode);
    Hub().ShowVideo(earlier, false, false, DotRBType::Common_AD, true);
    Wait(kVideoTime);
    // Without this check, a window left by the earlier video could pass for the forecast's
    // payment.
    ASSERT_FALSE(IsOpen<UIRBGainRedBag>());
    Show<UIFRBIntelligentForecast>(RBAdType::FullScreenVideo_Other);
    Wait(1 + kVideoTime);
    EXPECT_TRUE(IsOpen<UIRBGainRedBag>());
  }
}

TEST_F(Offers, TheLocalVideoOfferClosesAtOnceAndHandsTheLevelOnOnce) {
  Start();
  // Read before the offer opens, because the difference shows how often the level was handed on.
  const int passWindows = FRBDataManager::I().rbGainNums();
  Show<UIFRBPassLvAd>();
  Press("UIFRBPassLvAd/btnOpen");
  Wait(kVideoTime);
  EXPECT_THAT(TakeCalls("funReprt"), Contains(Json::array({"game_videoAd", R"({"type":-1})"})));
  EXPECT_FALSE(IsOpen<UIFRBPassLvAd>());
  // The level is handed on after the gain window closes, so the pass-level window is looked for
  // after this press.
  PressAndWait("UIRBGainRedBag/btnGain");
  EXPECT_TRUE(IsOpen<UIPassLvPopUp>());
  EXPECT_EQ(FRBDataManager::I().rbGainNums(), passWindows + 1) << "the pass-level window came twice";
}

TEST_F(Offers, TheLocalPassRewardIsCreditedUnlessItIsTradedForAVideo) {
  // The game restarts for each choice, so the total is compared within one run. Both choices must
  // still lead on to the pass-level window.
  for (const bool isTraded : {true, false}) {
    Start();
    const int before = FRBManager::I().coinsTotal();
    Show<UIFRBPassLv>();
    PressAndWait(isTraded ? "UIFRBPassLv/btnAd" : "UIFRBPassLv/btnClose");
    EXPECT_EQ(FRBManager::I().coinsTotal() > before, !isTraded);
    EXPECT_TRUE(IsOpen<UIPassLvPopUp>());
  }
}

}  // namespace
