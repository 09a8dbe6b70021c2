#include "ScreenTest.h"
#include "engine/audio/Mixer.h"
#include "engine/host/Platform.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "reward/login/LoginAlerts.h"
#include "sandbox/Sandbox.h"

using namespace engine;
using namespace testing;

namespace {

class LoadingScreen : public ScreenTest {
 protected:
  void Open(std::string_view settings = kWhiteChannel) {
    Relaunch(settings);
    Launch();
    Step(2);
  }

  static std::string Scene() { return Single<Scenes>().currentName(); }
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
  EXPECT_NEAR(Seen("bar/fill")->Get<Image>()->fillAmount(), 0.9f, 0.01f);
  EXPECT_EQ(Prefs().GetInt("TG_AgreementState"), 1);
  Wait(0.5f);
  EXPECT_EQ(Scene(), "UIGame");

  Open();
  EXPECT_FALSE(Seen("btnLogin"));
  Wait(3.5f);
  EXPECT_EQ(Scene(), "UIGame");
}

TEST_F(LoadingScreen, AFailedLoginSaysWhyAndCanBeTriedAgain) {
  Open(R"({"sandbox": {"loginFails": true}})");
  Press("tgAgreement");
  for (const std::string way : {"btnSure", "btnClose"}) {
    PressAndWait("btnLogin");
    EXPECT_THAT(TextOf("UILoginFailAlert/txtInfo"), Not(IsEmpty()));
    PressAndWait(way);
    EXPECT_FALSE(IsOpen<UILoginFailAlert>());
  }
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

TEST_F(LoadingScreen, AnEndedLoginLeadsBackToTheLoginButton) {
  StartLevel(0);
  sandbox::Push("com.rumo.ILoginCallBack", "onReLogin", Json::array({"<b>过期了"}));
  Wait(kPopTime);
  EXPECT_EQ(TextOf("UIReloginAlert/txtInfo"), "<b>过期了");
  PressAndWait("UIReloginAlert/btnBack");
  EXPECT_TRUE(Seen("btnLogin"));

  bot.ReachBoard();
  sandbox::Push("com.rumo.ILoginCallBack", "onExit", Json::array());
  Wait(kPopTime);
  PressAndWait("UIRBIIIegalDeviceTips/btnSure");
  EXPECT_TRUE(Seen("btnLogin"));
  EXPECT_EQ(Prefs().GetInt("wechatLoginState"), 0);
}

}  // namespace
