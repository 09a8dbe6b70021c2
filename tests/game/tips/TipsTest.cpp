/*
 * Shows toasts and combo praise over a running board and reads the outcome from the scene tree
 * under the HUD, the played sounds and the red bag's progress. The waits are tuned to the
 * animations, so a change to a tip's timing has to be matched here. Two fixtures differ only in
 * their settings: combos advance the red bag under one and not under the other.
 */
#include "app_support/GameTest.h"
#include "engine/audio/Mixer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/events/GlobalEvent.h"
#include "game/App.h"
#include "game/scene/NodeRecordCtrl.h"
#include "game/tips/ComboTip.h"
#include "game/tips/MsgTip.h"
#include "game/tips/TipManager.h"
#include "reward/controllers/RBCtrl.h"

using namespace engine;
using testing::Contains;

namespace {

class Tips : public GameTest {
 protected:
  using GameTest::GameTest;

  static SceneObject& Hud() { return *App::NodeRecordCtrl().trsUIGame; }
  // The tip is inactive while it has nothing to praise, as after Show(6), so the search covers
  // inactive objects too.
  static ComboTip& Combo() { return *Hud().GetInChildren<ComboTip>(Among::All); }
  static int Progress() { return RBSDKWrapper::RBCtrl::I()->rbConstOpenInterval(); }
  static auto TagsInFlight() { return std::ranges::count(Hud().children(), "UIRBTag", &SceneObject::name); }
};

class TipsWithRedBags : public Tips {
 protected:
  TipsWithRedBags() : Tips("{}") {}
};

TEST_F(Tips, ToastsOverlapFitTheirTextAndAreReusedUnfaded) {
  StartBoard();
  App::TipManager().ShowMsg("好");
  Wait(0.3f);
  App::TipManager().ShowMsg("广告播放失败，请稍后重试~");
  const std::vector<MsgTip*> toasts = Hud().GetAllInChildren<MsgTip>();
  ASSERT_EQ(toasts.size(), 2u);
  // Thirteen characters against one, so the first child, which fits the text, must be over three
  // times as wide.
  EXPECT_GT(toasts[1]->object().Child(0)->transform().size().x, 3 * toasts[0]->object().Child(0)->transform().size().x);
  Wait(1.3f);
  for (const MsgTip* toast : toasts) EXPECT_EQ(toast->transform().localPosition().y, 200);

  // The first toast is now 1.93 seconds old and the second 1.63, so only the first is free for
  // reuse.
  Wait(0.33f);  // the first has only just gone
  App::TipManager().ShowMsg("再来");
  Wait(0.4f);
  // After 0.4 seconds more the second toast is gone as well, and the one left is the first object
  // again.
  ASSERT_THAT(Hud().GetAllInChildren<MsgTip>(), testing::ElementsAre(toasts[0]));
  // A reused toast must not keep the alpha that it faded out with.
  EXPECT_EQ(toasts[0]->object().Get<CanvasGroup>()->alpha(), 1);
}

TEST_F(Tips, PraiseGrowsWithTheGroupAndPaysNothingOnAWhiteChannel) {
  StartBoard();
  Combo().Show(6);
  EXPECT_FALSE(Combo().object().activeSelf());
  // Six earns nothing, 7 and 8 rank 0, 9 rank 1, 12 rank 2, and 13 the same rank 3 as 40.
  for (const auto& [size, rank] : {std::pair{7, "0"}, {8, "0"}, {9, "1"}, {12, "2"}, {13, "3"}, {40, "3"}}) {
    // Drops earlier sounds, or a previous rank's sound could satisfy the check.
    Audio().TakePlayed();
    Combo().Show(size);
    Wait(0.5f);
    EXPECT_THAT(Audio().TakePlayed(), Contains(std::string("combo_") + rank));
    const Image& picture = *Ref(Combo().object().GetInChildren<Image>());
    EXPECT_EQ(picture.sprite()->shortName(), rank);
    EXPECT_EQ(picture.color().a, 1);
    Wait(1);
  }
  EXPECT_EQ(Progress(), 0);
}

TEST_F(TipsWithRedBags, EveryComboButTheFirstBigOneAdvancesTheRedBag) {
  StartBoard();
  Combo().Show(11);
  EXPECT_EQ(Progress(), 0);
  EXPECT_EQ(TagsInFlight(), 0);
  Combo().Show(11);
  Combo().Show(7);
  // Of the combos 11, 11 and 7 the first does not count, which leaves 2.
  EXPECT_EQ(Progress(), 2);
  EXPECT_GE(TagsInFlight(), 12);

  // The theme that hosts the flight goes with its level.
  DaxEvents::GlobalEvent::Dispatcher(DaxEvents::GlobalEvents::Game_Start);
  Wait(2);
  EXPECT_EQ(TagsInFlight(), 0);
}

}  // namespace
