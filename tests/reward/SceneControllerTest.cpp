/*
 * Drives the scene side of the reward layer: flying coins, red-bag progress, card ads, dialogs
 * with a native ad, the loading tip and toasts. Tests act through `RBCtrl`, the hub or a dialog,
 * let game time pass with `Wait`, and then compare raised events, SDK calls and objects on screen.
 * `TakeCalls` removes what it returns, so each check sees just the calls made since the last one
 * for that method.
 */
#include "RewardTest.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/windows/UIManager.h"
#include "reward/controllers/RBCtrl.h"
#include "reward/dialogs/UIAlertOpen.h"
#include "reward/events/RBEventManager.h"
#include "reward/tips/UIAdLoadingTip.h"
#include "reward/tips/UIRBTipsCtr.h"

using namespace engine;
using namespace RBSDKWrapper;
using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class RewardScene : public RewardTest {
 protected:
  static void Fly(const Sprite* sprite, E_FlyItemTag tag) {
    RBCtrl& controller = *RBCtrl::I();
    controller.FlyItem({540, 900, 0}, {200, 1800, 0}, controller.trsEffectRoot, sprite, UIRBFlyItem::SpawnType::Explode,
                       tag);
  }

  /// The pictures of the coins in flight.
  static std::vector<std::string> Coins() {
    std::vector<std::string> names;
    for (const Image* coin : RBCtrl::I()->trsEffectRoot->GetAllInChildren<Image>())
      names.push_back(coin->sprite()->name());
    return names;
  }

  // The dialog is built under the window host, and its content starts at a bottom anchor of 0.2,
  // which `ContentBottom` reads back to tell whether the dialog moved it.
  UIAlertOpen& OpenDialog() {
    UIAlertOpen& dialog = *Build(R"(<object name="dialog" include="ui/Window"><UIAlertOpen trsContent="content"/>
                                      <object name="content" anchor="0,0.2,1,1"/></object>)",
                                 &Find("windows"))
                               .Get<UIAlertOpen>();
    dialog.Open();
    return dialog;
  }
  static float ContentBottom(UIAlertOpen& dialog) { return dialog.object().Find("content")->transform().anchorMin().y; }
};

TEST_F(RewardScene, EachCoinRefreshesItsBalanceAndTheEmitterIsReusedWithTheNextPicture) {
  const int& real = Count(RBEvents::RB_Refresh);
  const int& server = Count(RBEvents::FRB_Refresh);
  Fly(Sprite::Load("reward/redBag"), E_FlyItemTag::FRB);
  // Held by reference so that the second flight can be compared with the very same object after it
  // has left the effect root.
  const engine::Ref<SceneObject> emitter = RBCtrl::I()->trsEffectRoot->Child(0);
  Wait(1);
  // One second in, the coins are out but still flying, so their number can be matched with the
  // refreshes counted once they have landed.
  const std::vector<std::string> redBags = Coins();
  EXPECT_THAT(redBags, AllOf(SizeIs(testing::Ge(8)), testing::Each("reward/redBag")));
  Wait(2);
  // One refresh for each coin, and the tag picks the event: `FRB` raises `FRB_Refresh` and leaves
  // `RB_Refresh` at 0.
  EXPECT_EQ(server, std::ssize(redBags));
  EXPECT_EQ(real, 0);
  EXPECT_EQ(RBCtrl::I()->trsEffectRoot->childCount(), 0);

  // Without a sprite the coins show "reward/coin". A reused emitter that kept its last picture
  // would show red bags here.
  Fly(nullptr, E_FlyItemTag::RB);
  EXPECT_EQ(RBCtrl::I()->trsEffectRoot->Child(0), emitter.get());
  Wait(1);
  const std::vector<std::string> coins = Coins();
  EXPECT_THAT(coins, AllOf(SizeIs(testing::Ge(8)), testing::Each("reward/coin")));
  Wait(2);
  EXPECT_EQ(real, std::ssize(coins));
}

TEST_F(RewardScene, TheRedBagsProgressStaysBetweenEmptyAndFull) {
  // Steps are held between 0 and the density: -3 becomes 0, and 5 of 3 becomes 3. Progress is kept
  // / density, as in 1 / 4 = 0.25. A density of 0 or less counts as full, which avoids the
  // division, and for -2 the upper bound wins over 0.
  const struct {
    int density, steps, kept;
    float progress;
  } cases[] = {{3, -3, 0, 0}, {4, 1, 1, 0.25f}, {3, 5, 3, 1}, {0, 0, 0, 1}, {-2, 1, -2, 1}};
  for (const auto& [density, steps, kept, progress] : cases) {
    Hub().AdDensityCfgDirty(RBManager::E_DensityType::OpenRB, density, false);
    RBCtrl::I()->setRbConstOpenInterval(steps);
    EXPECT_EQ(RBCtrl::I()->rbConstOpenInterval(), kept) << density;
    EXPECT_EQ(RBCtrl::I()->rbConstOpenIntervalPg, progress) << density;
  }
}

TEST_F(RewardScene, OnlyAForcedCardAdBreaksTheCoolDown) {
  const auto isShown = [&](bool isForced) {
    RBCtrl::I()->StartRoutine(Hub().ShowCardAd(1, isForced));
    Wait(1.1f);
    return !TakeCalls("showCardAd").empty();
  };
  EXPECT_TRUE(isShown(false));
  EXPECT_FALSE(isShown(false));
  EXPECT_TRUE(isShown(true));
  // The forced ad was shown just before, so a whole cool-down is waited out before an unforced one
  // may appear again.
  Wait(RBCtrl::kCardAdCoolDown);
  EXPECT_TRUE(isShown(false));
}

TEST_F(RewardScene, NestedDialogsShareOneNativeAd) {
  Relaunch(R"({"sandbox": {"nativeAds": true}})");
  const int& checks = Count(RBEvents::InstallAppCheck);
  UIAlertOpen& first = OpenDialog();
  UIAlertOpen& second = OpenDialog();
  EXPECT_THAT(TakeCalls("showHbNativeAd"), SizeIs(1));
  // The first dialog has the ad and keeps its content at 0.2. The second asks for no ad of its own
  // and stretches its content down to 0.
  EXPECT_EQ(ContentBottom(first), 0.2f);
  EXPECT_EQ(ContentBottom(second), 0);

  second.Close();
  // The ad belongs to the outer dialog too, so it may go only when the last one closes.
  EXPECT_THAT(TakeCalls("closeHbNativeAd"), IsEmpty());
  bool isGone = false;
  first.Close({kNoOwner, [&] { isGone = true; }});
  Wait(1);
  EXPECT_THAT(TakeCalls("closeHbNativeAd"), SizeIs(1));
  EXPECT_EQ(checks, 1);
  EXPECT_TRUE(isGone);
}

TEST_F(RewardScene, TheDialogCountSurvivesRepeatsAndTheEndOfAScene) {
  UIAlertOpen& dialog = OpenDialog();
  // Opening an open dialog must not count twice, or the single `Close` below would leave 1. The
  // second `Close` must not count down to -1 either, or the next dialog would bring the count to
  // 0.
  dialog.Open();
  dialog.Close();
  EXPECT_EQ(UIAlertOpen::mNavativeAdDialogNums(), 0);
  dialog.Close();
  OpenDialog();
  EXPECT_EQ(UIAlertOpen::mNavativeAdDialogNums(), 1);

  // Throws away the closings recorded so far, so that the one expected below can come only from
  // the end of the scene.
  TakeCalls("closeHbNativeAd");
  WriteResource("scenes/Empty.xml", "<scene/>");
  Single<Scenes>().Load("Empty");
  Wait(0.1f);
  EXPECT_EQ(UIAlertOpen::mNavativeAdDialogNums(), 0);
  EXPECT_THAT(TakeCalls("closeHbNativeAd"), SizeIs(1));
  UIRBTipsCtr::ShowMsg("nobody to show it");
}

TEST_F(RewardScene, TheLoadingTipGivesUpOnceAfterHalfAMinute) {
  RBEventManager::Dispatcher(RBEvents::AdLoadingState, true);
  // The limit is 30 seconds: nothing at 29.9, the toast and the closed tip at 30.1. Two seconds
  // later that toast has gone, and a second one would show.
  Wait(29.9f);
  EXPECT_THAT(Toasts(), IsEmpty());
  Wait(0.2f);
  EXPECT_THAT(Toasts(), ElementsAre("红包排队中，请稍后重新尝试~"));
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen<UIAdLoadingTip>());
  Wait(2);
  EXPECT_THAT(Toasts(), IsEmpty());
}

TEST_F(RewardScene, AToastOfMoreThan800UnitsIsDrawn800WideAndShowsAllItsWords) {
  // Twenty letters still fit into 800 units and the twenty-first passes them. The trace prints
  // bytes, so the last case, 500 characters long, appears as 504.
  const struct {
    std::string msg;
    bool isLong;
  } cases[] = {
      {std::string(20, 'w'), false},
      {std::string(21, 'w'), true},
      {"红包" + std::string(498, 'w'), true},
  };
  for (const auto& [msg, isLong] : cases) {
    SCOPED_TRACE(msg.size());
    UIRBTipsCtr::ShowMsg(msg);
    Text& text = *Find("toasts").GetAllInChildren<Text>().back();
    EXPECT_EQ(text.text(), msg);
    EXPECT_EQ(text.transform().size() == Vec2(800, 43), isLong);
    // Lets this toast leave before the next case looks for its own.
    Wait(2);
  }
}

TEST_F(RewardScene, ALongToastWrapsAndShowsTagsAsTheyStand) {
  UIRBTipsCtr::ShowMsg("<size=400>" + std::string(90, 'w'));
  Text& text = *Find("toasts").GetInChildren<Text>();
  EXPECT_FALSE(text.rich());
  EXPECT_EQ(text.transform().size().x, 800);
  // At most 20 of these letters fit in a line, so 90 need at least five lines, and the toast's
  // frame has to grow with them.
  EXPECT_GT(text.object().parent()->transform().size().y, 3 * text.fontSize());
}

}  // namespace
