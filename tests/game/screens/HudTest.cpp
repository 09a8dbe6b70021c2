/*
 * Plays levels through the heads-up display and checks what a player would see there: order tips,
 * score stages, cup labels, prop offers, red bags, sign-in and the developer tray. Most tests
 * start a board or a level, change the state through the game's singletons or by pressing buttons,
 * let time pass, and read the result back by object path. Records of sounds and host calls are
 * emptied when taken, so a test takes them once before the step it wants to measure.
 */
#include "ScreenTest.h"
#include "engine/audio/Mixer.h"
#include "engine/ui/Image.h"
#include "foundation/events/GlobalEvent.h"
#include "game/App.h"
#include "game/E_AudioType.h"
#include "game/level/GameCtrl.h"
#include "game/level/GameData.h"
#include "game/save/DataManager.h"
#include "game/themes/ThemeCtrl.h"
#include "game/windows/UIPassLvAmn.h"
#include "game/windows/UIPassLvPopUp.h"
#include "game/windows/UIPropGainPopUp.h"
#include "game/windows/UITaskTipPopUp.h"
#include "game/windows/UIUserSetting.h"
#include "reward/celebrations/UIUserLvUp.h"
#include "reward/controllers/RBCtrl.h"
#include "reward/economy/FRBDataManager.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/hub/RBAdType.h"
#include "reward/hub/RBManager.h"
#include "reward/offers/UIFRBIntelligentForecast.h"
#include "reward/offers/UIRBGameRedBag.h"
#include "reward/offers/UIRBPassLvRedBag.h"
#include "reward/sign_in/UISignFRBServer.h"

using namespace engine;
using namespace DaxEvents;
using namespace testing;

namespace {

class Hud : public ScreenTest {
 protected:
  // Adds the negative of what is held, so the count ends at zero whatever it was: 3 knives become
  // 3 - 3.
  static void Spend(E_PropType type) { App::DataManager().PropDirty(type, -App::DataManager().GetPropNumByType(type)); }

  // Climbs in steps of 2 instead of one jump, because a jump lights just the stage it lands in, as
  // the score of 70 shows further down. An odd target is overshot by one, and a score already high
  // enough is left alone.
  static void ScoreUpTo(int score) {
    while (Score() < score) App::GameData().ScoreDirty(2);
  }

  // Counts the paths that Seen can find under the root. Seen passes over inactive objects, so an
  // object that exists but is switched off adds nothing.
  static int CountShown(std::string_view root, std::initializer_list<const char*> paths) {
    const auto isShown = [=](const char* path) { return Seen(fmt::format("{}/{}", root, path)) != nullptr; };
    return static_cast<int>(std::ranges::count_if(paths, isShown));
  }
  static int LitStages() { return CountShown("trsScoreRoot", {"first/lit", "second/lit", "third/lit"}); }
  static float BarFill() { return Seen("trsScoreRoot/fill")->Get<Image>()->fillAmount(); }
};

TEST_F(Hud, TheOrderTipListsTheOrdersAndHandsTheirFruitsToTheCups) {
  StartBoard({.orders = "501_12,301_7"});
  GlobalEvent::Dispatcher(GlobalEvents::Game_Start);
  Wait(0.9f);
  // Orders are parted by commas, and each is a fruit and a count: "501_12" puts x12 on the first
  // line. Two orders leave the third line hidden.
  EXPECT_EQ(TextOf("orders/first"), "x12");
  EXPECT_EQ(TextOf("orders/second"), "x7");
  EXPECT_FALSE(Seen("orders/third"));
  Wait(0.3f);
  // At 1.2 seconds the first fruit is in flight: it has left the tip and is not yet in its cup, so
  // it must be found under the fly root alone.
  EXPECT_EQ(Seen("fruitFlyRoot")->childCount(), 1);
  EXPECT_FALSE(Seen("orders/first/fruit"));
  EXPECT_FALSE(Seen("cups/cup0/fruit"));

  // A level that starts in mid-flight leaves no icon behind, and no cup without its fruit.
  GlobalEvent::Dispatcher(GlobalEvents::Game_Start);
  Wait(0.9f);
  // The first run had one icon in flight when the level began again. None may be left now, and the
  // new run has not sent its own off yet.
  EXPECT_EQ(Seen("fruitFlyRoot")->childCount(), 0);
  Wait(2);
  EXPECT_FALSE(IsOpen<UITaskTipPopUp>());
  EXPECT_EQ(Seen("fruitFlyRoot")->childCount(), 0);
  EXPECT_EQ(CountShown("cups", {"cup0/fruit", "cup1/fruit"}), 2);
}

TEST_F(Hud, TheScoreLightsItsStagesAndANewLevelPutsThemOut) {
  StartBoard();
  ScoreUpTo(GameData::scoreStage[1]);
  Wait(1);
  EXPECT_EQ(LitStages(), 2);
  EXPECT_NEAR(BarFill(), 2 / 3.0f, 0.01f);

  // The last stage is reached and the level begun again without a frame between them, so whatever
  // the score set going must not light a stage after the reset.
  ScoreUpTo(GameData::scoreStage[2]);
  GlobalEvent::Dispatcher(GlobalEvents::Game_Start);
  Wait(1);
  EXPECT_EQ(LitStages(), 0);
  EXPECT_EQ(BarFill(), 0);

  App::GameData().ScoreDirty(70);
  Wait(1);
  EXPECT_EQ(LitStages(), 1) << "only the stage that the score reports";
  EXPECT_TRUE(Seen("trsScoreRoot/second/lit"));
}

TEST_F(Hud, APropThatHasRunOutIsOfferedForAVideo) {
  StartBoard();
  Spend(E_PropType::Knife);
  EXPECT_EQ(TextOf("btnKnife/badge"), "0");
  // Drops the sounds made so far, so that the next take holds just those of the press.
  Audio().TakePlayed();
  PressAndWait("btnKnife");
  EXPECT_THAT(Audio().TakePlayed(), IsEmpty());
  EXPECT_EQ(TextOf("txtItemNum"), "x3");

  // Neither a video that is left early nor one that was played for something else pays here.
  PressAndWait("btnAd");
  PressAndWait("btnLeaveVideo");
  RBSDKWrapper::RBManager::I().ShowVideo(RBSDKWrapper::RBAdType::RedBagWithdraw, false, false, -1, false);
  Wait(6);
  EXPECT_EQ(TextOf("btnKnife/badge"), "0");

  Press("btnAd");
  Wait(6);
  EXPECT_EQ(TextOf("btnKnife/badge"), "3");
  EXPECT_FALSE(IsOpen<UIPropGainPopUp>());

  // The window is kept for its next opening, which pays no more than the first.
  Spend(E_PropType::Knife);
  PressAndWait("btnKnife");
  Press("btnAd");
  Wait(6);
  // The badge would read 6 if the reopened window still answered to its first opening as well.
  EXPECT_EQ(TextOf("btnKnife/badge"), "3");
}

TEST_F(Hud, AnOfferThatHasPaidAsksForNoSecondVideoWhileItCloses) {
  StartBoard();
  Spend(E_PropType::Knife);
  PressAndWait("btnKnife");
  Press("btnAd");
  // Stops at the frame where the video's leave button goes, to catch the offer after it has been
  // paid and before it has closed. The limit of 600 frames keeps a video that never ends from
  // hanging the test; the assertion below then tells whether the offer is still open.
  for (int frame = 0; frame < 600 && Seen("btnLeaveVideo"); ++frame) Step();
  Step();
  ASSERT_TRUE(IsOpen<UIPropGainPopUp>());
  Press("btnAd");
  Wait(6);
  EXPECT_THAT(TakeCalls("playRewardedVideo"), SizeIs(1)) << "a second video would pay a window that has gone";
  EXPECT_EQ(TextOf("btnKnife/badge"), "3");
}

TEST_F(Hud, APassedLevelShowsItsBannerThenItsStarsAndLeadsOn) {
  StartBoard({.orders = "501_2"});
  // The second stage is reached before the pass, which is what earns two of the three stars
  // counted below.
  ScoreUpTo(GameData::scoreStage[1]);
  const int experience = App::DataManager().roleExp();
  Tap(*LayRow(kApple, 2).front());
  bot.LeaveWindowsUntil("the banner", IsOpen<UIPassLvAmn>);
  EXPECT_THAT(TakeCalls("funReprt"), Contains(Json::array({"game_level", R"({"level":0})"})));
  // Press throws if the pointer cannot reach the button, so this shows that the header is within
  // reach during the banner and still opens nothing.
  Press("btnHeader");
  EXPECT_FALSE(IsOpen<UIUserSetting>());

  bot.LeaveWindowsUntil("the stars", IsOpen<UIPassLvPopUp>);
  Wait(1.4f);
  // The next button comes late: it is hidden after 1.4 seconds and must be there by 2.9, when it
  // is pressed.
  EXPECT_FALSE(Seen("btnNext"));
  Wait(1.5f);
  EXPECT_EQ(CountShown("UIPassLvPopUp/stars", {"left", "middle", "right"}), 2);
  EXPECT_TRUE(Seen("fireworks"));
  EXPECT_EQ(App::DataManager().roleExp(), experience + 2);

  PressAndWait("btnNext");
  EXPECT_FALSE(App::GameCtrl().isTaskComplete);
  // Labels count levels from one, while the game counts from zero, so level 1 reads "2".
  EXPECT_EQ(TextOf("txtLv"), "2");
}

TEST_F(Hud, WhiteModeHidesTheCashButtonsAndRaisesTheScore) {
  StartLevel(0);
  EXPECT_FALSE(Seen("btnShare"));
  EXPECT_EQ(Seen("trsScoreRoot")->transform().anchoredPosition().y, -158);

  Relaunch(R"({"sandbox": {"channel": "huawei", "isIBU": true}})");
  StartLevel(0);
  EXPECT_TRUE(Seen("btnShare"));
  // With the cash buttons shown the score sits 82 units lower, at -240 instead of -158.
  EXPECT_EQ(Seen("trsScoreRoot")->transform().anchoredPosition().y, -240);
}

TEST_F(Hud, ACupsLabelCountsItsOwnOrderDownAndTagsTheNewFruit) {
  StartBoard({.orders = "501_12,301_7"});
  Tap(*LayRow(kLemon, 3).front());
  Wait(4);
  // Three lemons belong to the second order: 7 - 3 leaves X4, and the other cup keeps its 12.
  EXPECT_EQ(TextOf("cups/cup0"), "X12");
  EXPECT_EQ(TextOf("cups/cup1"), "X4");

  App::ThemeCtrl().newFruitId = "301";
  // The cups are set up again because the new fruit was named after the board had started.
  App::GameCtrl().InitAllCups();
  EXPECT_FALSE(Seen("cups/cup0/newTag"));
  EXPECT_TRUE(Seen("cups/cup1/newTag"));
}

TEST_F(Hud, APassWhileABarriersRedBagIsOpenForgoesItsOwnRedBag) {
  Relaunch(kCashChannel);
  StartLevel(0);
  // Stands in for a passed level: it raises the pass density to 99, flags the red bag as due and
  // gives the game four frames to act on it.
  const auto pass = [this] {
    RBSDKWrapper::RBManager::I().AdDensityCurDirty(RBSDKWrapper::RBManager::E_DensityType::PassLv, 99, false);
    RBSDKWrapper::RBCtrl::I()->passLvPopUpRedBagState = true;
    Step(4);
  };
  App::UIManager()->OpenWindow<UIRBGameRedBag>()->Open();
  pass();
  EXPECT_FALSE(IsOpen<UIRBPassLvRedBag>());
  EXPECT_TRUE(IsOpen<UIPassLvPopUp>());

  // The same pass after a restart, with no other red bag open, is the counterpart: now the red bag
  // comes and the stars do not.
  Restart();
  StartLevel(0);
  pass();
  EXPECT_TRUE(IsOpen<UIRBPassLvRedBag>());
  EXPECT_FALSE(IsOpen<UIPassLvPopUp>());
}

TEST_F(Hud, TheForecastStandsInForAnOfferOnlyWithRealRedBagsOffAndTheIBUFlagOn) {
  using RBSDKWrapper::RBCtrl;
  struct Case {
    std::string_view settings;
    bool isIBUOverridden;  // by the developer panel
    bool isForecast;
  };
  constexpr std::string_view kVirtualOnly = R"({"sandbox": {"hbModel": -1, "isIBU": true}})";
  constexpr std::string_view kVirtualOnlyWithoutIBU = R"({"sandbox": {"hbModel": -1, "isIBU": false}})";
  // The last two cases differ just in the override, which turns the offer into a forecast although
  // the settings leave the IBU flag off.
  for (const auto& [settings, isIBUOverridden, isForecast] : {Case{kCashChannel, false, false},
                                                              {kVirtualOnly, false, true},
                                                              {kVirtualOnlyWithoutIBU, false, false},
                                                              {kVirtualOnlyWithoutIBU, true, true}}) {
    SCOPED_TRACE(fmt::format("{} {}", settings, isIBUOverridden));
    // Runs again after each relaunch or restart, so that both ways to the offer begin with the
    // same overrides.
    const auto start = [&] {
      StartLevel(0);
      RBSDKWrapper::FRBDataManager::I().setIsUseTestData(isIBUOverridden);
      RBSDKWrapper::FRBDataManager::I().setIsEnableIBU(isIBUOverridden);
    };
    Relaunch(settings);
    start();
    // The progress is set to a value other than zero, so that a zero after the press can only mean
    // that it was spent.
    RBCtrl::I()->setRbConstOpenInterval(99);
    PressAndWait("cash/trsRedBagBtn");
    EXPECT_EQ(IsOpen<UIFRBIntelligentForecast>(), isForecast);
    EXPECT_EQ(IsOpen<UIRBPassLvRedBag>(), !isForecast);
    EXPECT_EQ(RBCtrl::I()->rbConstOpenInterval() == 0, isForecast) << "only the forecast spends the progress";

    // The second way to the same choice: a passed level instead of the cash button.
    Restart();
    start();
    RBSDKWrapper::RBManager::I().AdDensityCurDirty(RBSDKWrapper::RBManager::E_DensityType::PassLv, 99, false);
    RBCtrl::I()->passLvPopUpRedBagState = true;
    Step(4);
    EXPECT_EQ(IsOpen<UIFRBIntelligentForecast>(), isForecast);
    EXPECT_EQ(IsOpen<UIRBPassLvRedBag>(), !isForecast);
  }
}

TEST_F(Hud, WhiteModeKeepsTheSignInStateButNeverOpensItsWindow) {
  Relaunch(kCashChannel);
  EnterGame();  // the welcome packet makes the player a returning one
  Relaunch(kWhiteChannel);
  EnterGame();
  Wait(5);
  ASSERT_TRUE(RBSDKWrapper::FRBManagerServer::I().signTaskData);
  EXPECT_FALSE(RBSDKWrapper::RBManager::I().IsNew());
  EXPECT_FALSE(IsOpen<UISignFRBServer>());
  // Seen would pass over a button below an inactive parent. Find and activeSelf read the button's
  // own flag, which is the state that has to be kept even where the player cannot see it.
  SceneObject& sign = *Seen("UIGame")->Find("cash/btnSign");
  EXPECT_TRUE(sign.activeSelf());
  EXPECT_TRUE(sign.Find("redDot")->activeSelf()) << "today is not signed yet";
}

TEST_F(Hud, OnlyTheButtonsThatHaveASoundMakeOne) {
  Relaunch(kCashChannel);
  StartLevel(0);
  RBSDKWrapper::FRBDataManager::I().setIsOpenTestBtn(true);
  // The flag alone is not enough here: the event makes the display look at it again and bring out
  // the tray.
  GlobalEvent::Dispatcher(GlobalEvents::Test_CheckOpen);
  Step(1);
  using Sounds = std::vector<std::string>;
  // Each button is paired with the sounds it should make, in order; an empty list means that it
  // must stay silent.
  for (const auto& [button, sounds] : {std::pair<const char*, Sounds>{"trsRedBagBtn", {}},
                                       {"developerTray/btnMsgMin", {}},
                                       {"btnBomb", {std::string(E_AudioType::PropBombCircle)}},
                                       {"btnHeader", {std::string(E_AudioType::Click)}}}) {
    Audio().TakePlayed();
    Press(button);
    EXPECT_THAT(Audio().TakePlayed(), ElementsAreArray(sounds)) << button;
  }
}

TEST_F(Hud, TheDeveloperTrayShowsTheLevelUpPanel) {
  StartLevel(0);
  RBSDKWrapper::FRBDataManager::I().setIsOpenTestBtn(true);
  GlobalEvent::Dispatcher(GlobalEvents::Test_CheckOpen);
  Step(1);
  PressAndWait("developerTray/btnMap");
  EXPECT_TRUE(IsOpen<UIUserLvUp>());
  EXPECT_EQ(TextOf("UIUserLvUp/lvCur"), fmt::format("LV.{}", RBSDKWrapper::RBManager::I().roleLv()));
}

}  // namespace
