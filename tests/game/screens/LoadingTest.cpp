/*
 * Drives the loading screen from the agreement and the login button to the game scene and back
 * again. The path taken depends on what the profile has kept: a first start waits for a login,
 * while a later one on the same profile goes on by itself. Most tests open the screen with chosen
 * settings, press or wait, and then look at the scene's name, the stored preferences or the calls
 * made to the host.
 */
#include "ScreenTest.h"
#include "engine/audio/Mixer.h"
#include "engine/host/Platform.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "game/App.h"
#include "game/hud/UIGame.h"
#include "game/loading/UILoading.h"
#include "game/save/DataManager.h"
#include "reward/events/RBEventManager.h"
#include "reward/events/RBEvents.h"
#include "reward/login/LoginAlerts.h"
#include "sandbox/Sandbox.h"

using namespace engine;
using namespace testing;

namespace {

class LoadingScreen : public ScreenTest {
 protected:
  // Restarts on the same profile, so a login made earlier in a test still holds after a second
  // call. The two frames let the screen set itself up.
  void Open(std::string_view settings = kWhiteChannel) {
    Relaunch(settings);
    Launch();
    Step(2);
  }

  static std::string Scene() { return Single<Scenes>().currentName(); }
  // The checked access throws when no loading screen exists, so a test that has moved on to the
  // game fails here instead of reading past the end.
  static UILoading& Screen() { return *Single<World>().FindComponents<UILoading>().at(0); }
};

TEST_F(LoadingScreen, NobodyLogsInWithoutTheAgreement) {
  Open();
  PressAndWait("btnLogin");
  EXPECT_THAT(TextsOnScreen(), Contains("请勾选用户协议!"));
  EXPECT_THAT(Audio().TakePlayed(), IsEmpty());
  EXPECT_FALSE(Prefs().HasKey("TG_AgreementState"));
  EXPECT_FALSE(Prefs().HasKey("wechatLoginState"));

  Press("btnAgreement");
  Press("btnPrivacy");
  EXPECT_THAT(Single<Platform>().openedPages(), ElementsAre(EndsWith("/agreement.html"), EndsWith("/privacy.html")));
}

TEST_F(LoadingScreen, TheGameWaitsForTheBarAndTheLoginIsAskedOnlyOnce) {
  Open();
  Press("tgAgreement");
  Press("btnLogin");
  Wait(3);
  EXPECT_EQ(Scene(), "Loading");
  // The bar is held at nine tenths after 3 seconds, and the scene changes within the next half
  // second.
  EXPECT_NEAR(Seen("bar/fill")->Get<Image>()->fillAmount(), 0.9f, 0.01f);
  EXPECT_EQ(Prefs().GetInt("TG_AgreementState"), 1);
  Wait(0.5f);
  EXPECT_EQ(Scene(), "UIGame");

  // The second start finds the stored login: there is no button to press, and the game loads
  // unasked.
  Open();
  EXPECT_FALSE(Seen("btnLogin"));
  Wait(3.5f);
  EXPECT_EQ(Scene(), "UIGame");
}

TEST_F(LoadingScreen, AFailedLoginSaysWhyAndCanBeTriedAgain) {
  Open(R"({"sandbox": {"loginFails": true}})");
  Press("tgAgreement");
  // Both ways of closing the alert must leave a login button that works, so the second round
  // begins with another attempt.
  for (const std::string way : {"btnSure", "btnClose"}) {
    PressAndWait("btnLogin");
    EXPECT_THAT(TextOf("UILoginFailAlert/txtInfo"), Not(IsEmpty()));
    PressAndWait(way);
    EXPECT_FALSE(IsOpen<UILoginFailAlert>());
  }
  // Longer than the 3.5 seconds in which a good login reaches the game, so staying here means that
  // nothing was loaded.
  Wait(4);
  EXPECT_EQ(Scene(), "Loading");
}

TEST_F(LoadingScreen, AWhiteChannelShowsNoCashTipsWhateverItsIBUFlag) {
  for (const auto& [settings, areShown] : {std::pair{kCashChannel, true},
                                           {kWhiteChannel, false},
                                           {R"({"sandbox": {"channel": "huawei", "isIBU": true}})", false}}) {
    Open(settings);
    for (const char* tip : {"redBagTitle", "safeGameTip", "ageTip"}) {
      EXPECT_EQ(Seen(tip) != nullptr, areShown) << tip << " with " << settings;
    }
  }
}

TEST_F(LoadingScreen, TheRedBagTitleIsHiddenOnlyAsTheScreenStarts) {
  Open(kCashChannel);
  // Called after the start, this hides two of the tips and leaves the title, whereas BtnTrue below
  // brings back all three.
  Screen().BtnFalse();
  EXPECT_TRUE(Seen("redBagTitle")) << "a channel that turns white later";
  EXPECT_FALSE(Seen("safeGameTip"));
  EXPECT_FALSE(Seen("ageTip"));

  Open(kWhiteChannel);
  Screen().BtnTrue();
  for (const char* tip : {"redBagTitle", "safeGameTip", "ageTip"}) EXPECT_TRUE(Seen(tip)) << tip;
}

TEST_F(LoadingScreen, EveryLetThroughLoadsTheGameButItIsHandedOverOnce) {
  Open();
  Press("tgAgreement");
  Press("btnLogin");
  Wait(4);
  ASSERT_EQ(Scene(), "UIGame");

  Open();
  // Taking calls empties the whole record, whatever method is asked for. The takes of "loadAds"
  // below therefore drop earlier "hbModel" calls too, and the last count covers just those made
  // after the load began again.
  TakeCalls("hbModel");
  Wait(1);
  TakeCalls("loadAds");
  RBSDKWrapper::RBEventManager::Dispatcher(RBSDKWrapper::RBEvents::IBUState_Dirty);
  EXPECT_THAT(TakeCalls("loadAds"), SizeIs(1)) << "the load starts again";
  Wait(3);
  EXPECT_EQ(Scene(), "UIGame");
  EXPECT_THAT(TakeCalls("hbModel"), SizeIs(1));
}

TEST_F(LoadingScreen, GoingBackToTheLoginKeepsWhatTheGamesLastFrameChanged) {
  StartLevel(0);
  const int knives = App::DataManager().GetPropNumByType(E_PropType::Knife);
  // A timed call runs after the game scene has written its save for the frame.
  Single<World>().FindComponents<UIGame>().at(0)->CallLater(0, [] {
    App::DataManager().PropDirty(E_PropType::Knife, 2);
    Single<Scenes>().Load("Loading");
  });
  Wait(5);
  ASSERT_EQ(Scene(), "UIGame");
  EXPECT_EQ(App::DataManager().GetPropNumByType(E_PropType::Knife), knives + 2);
  // Reading the count again after a restart shows that the two knives reached the stored save and
  // were not merely still in memory.
  Restart();
  App::DataManager().Init();
  EXPECT_EQ(App::DataManager().GetPropNumByType(E_PropType::Knife), knives + 2);
}

TEST_F(LoadingScreen, AnEndedLoginLeadsBackToTheLoginButton) {
  StartLevel(0);
  // The message carries a markup tag on purpose: the label must hold the text just as it came.
  sandbox::Push("com.rumo.ILoginCallBack", "onReLogin", Json::array({"<b>过期了"}));
  Wait(kPopTime);
  EXPECT_EQ(TextOf("UIReloginAlert/txtInfo"), "<b>过期了");
  PressAndWait("UIReloginAlert/btnBack");
  EXPECT_TRUE(Seen("btnLogin"));

  // The first half ended at the login button, so the player has to get back into the game before
  // the second way out is tried.
  bot.ReachBoard();
  sandbox::Push("com.rumo.ILoginCallBack", "onExit", Json::array());
  Wait(kPopTime);
  PressAndWait("UIRBIIIegalDeviceTips/btnSure");
  EXPECT_TRUE(Seen("btnLogin"));
  EXPECT_EQ(Prefs().GetInt("wechatLoginState"), 0);
}

}  // namespace
