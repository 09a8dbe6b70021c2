/*
 * Tests the places where promoted apps are offered: the strip of app buttons, the recommendation
 * window and the download reward window. Taps are followed into the recorded Java calls, which
 * show whether an app was reported as clicked, looked up or started. The strip's tests open one
 * `UIApkLoad` again and again with different lists, so anything left over from an earlier list
 * would show.
 */
#include "engine/java/Java.h"
#include "engine/java/JavaBackEnd.h"
#include "engine/java/JavaProxy.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "reward/promotions/PromotedApps.h"
#include "reward/promotions/PromotionTest.h"
#include "reward/promotions/UIApkLoad.h"
#include "reward/promotions/UIRBDownloadReward.h"
#include "reward/promotions/UIRBGameRecommended.h"
#include "sandbox/sdk/Pictures.h"

namespace {

using namespace engine;
using namespace DaxNative::Ads;
using namespace testing;

class AppStrip : public PromotionTest {
 protected:
  void SetUp() override {
    PromotionTest::SetUp();
    Start();
    strip = Place("promotions/AppStrip").Get<UIApkLoad>();
  }

  /// Apps whose packages are called "0", "1" and so on.
  void Open(int count, const std::string& icon = "", int state = 0) {
    ApkInfoListData apps;
    // The package name is the app's position, so a recorded click tells which button sent it.
    for (int index = 0; index < count; ++index) apps.data.push_back({"游戏", icon, state, std::to_string(index)});
    strip->Open(apps);
    Step();
  }

  std::vector<Button*> Buttons() const { return strip->object().GetAllInChildren<Button>(); }

  engine::Ref<UIApkLoad> strip;
};

TEST_F(AppStrip, HasOneButtonForEachAppOfAnyList) {
  // The list grows, shrinks, empties and fills again, so buttons must be added and taken away
  // without the count or the order of packages slipping.
  for (const int count : {1, 2, 3, 5, 4, 0, 2}) {
    SCOPED_TRACE(count);
    Open(count);
    ASSERT_THAT(Buttons(), SizeIs(count));
    for (int index = 0; index < count; ++index) {
      pointer.Tap(Buttons()[index]->object());
      EXPECT_THAT(TakeCalls("onDLApkClicked"), ElementsAre(Json::array({std::to_string(index)})));
    }
  }
  // A list of any length is cut at `kMostListed`, which bounds the buttons that the strip creates.
  Open(100'000);
  EXPECT_THAT(Buttons(), SizeIs(PromotedApps::kMostListed));
}

TEST_F(AppStrip, ABrokenIconDoesNotLeaveAnotherAppsPicture) {
  const auto shown = [this] { return Buttons().at(0)->object().Get<Image>()->sprite(); };
  // No text, text that is not base64, and well-formed base64 that holds no picture all have to end
  // at the default sprite.
  for (const char* broken : {"", "not base64!", "AAAA"}) {
    // A good icon is shown first, since a button that merely ignored a broken one would then keep
    // this picture.
    Open(4, sandbox::ArtAsBase64("sandbox/appStars"));
    EXPECT_NE(shown(), Sprite::Load("promotions/app"));
    Open(4, broken);
    EXPECT_EQ(shown(), Sprite::Load("promotions/app")) << broken;
  }
}

TEST_F(AppStrip, AnInstalledAppThatCannotBeStartedDoesNothing) {
  const auto callsOfATap = [this] {
    // Empties the call log first, so that the list holds only what the tap causes, in order.
    Single<Java>().calls().Take();
    Press("btnApp");
    std::vector<std::string> methods;
    for (const JavaCall& call : Single<Java>().calls().Take()) methods.push_back(call.method);
    return methods;
  };
  Open(1, "", 1);
  EXPECT_EQ(TextOf("btnApp"), "打开游戏");
  // The look-up finds nothing to launch, so no `startActivity` follows.
  EXPECT_THAT(callsOfATap(), ElementsAre("getPackageManager", "getLaunchIntentForPackage"));

  // From here the current activity fails each call, so the tap must stop after its first question
  // instead of passing the failure on.
  const auto player = std::make_shared<JavaProxy>(std::string(Java::kPlayerClass));
  player->DefineField("currentActivity", NewJavaProxy<JavaProxy>("an activity that fails every call"));
  Single<Java>().inProcess()->Add(player);
  EXPECT_THAT(callsOfATap(), ElementsAre("getPackageManager"));
}

using AppWindows = PromotionTest;

TEST_F(AppWindows, ARecommendedAppIsInstalledAndNextTimeStarted) {
  Start();
  int closings = 0;
  const auto open = [&] {
    UIManager::Instance()->OpenWindow<UIRBGameRecommended>()->Open({kNoOwner, [&] { ++closings; }});
    Wait(1);
  };
  open();
  EXPECT_EQ(TextOf("entry/btnLoad"), "安装试玩");
  // The first press installs the app and the window reports its closing once. After that the same
  // entry offers to open the app, and a press starts it.
  Press("entry/btnLoad");
  bot.ReachBoard();
  EXPECT_EQ(closings, 1);

  open();
  EXPECT_EQ(TextOf("entry/btnLoad"), "打开游戏");
  Press("entry/btnLoad");
  EXPECT_THAT(TakeCalls("startActivity"), SizeIs(1));
}

TEST_F(AppWindows, TheDownloadedAppIsNamedAsTheSdkGivesIt) {
  Start();
  UIManager::Instance()->OpenWindow<UIRBDownloadReward>()->Open({"<size=50>大", "", 0, ""});
  // The name goes in between the colour tags exactly as it came, with its own unclosed tag.
  EXPECT_EQ(TextOf("UIRBDownloadReward/txtDesc"), "您已下载<color=#FAFC01><size=50>大</color>\n赶快去安装试玩吧");
}

}  // namespace
