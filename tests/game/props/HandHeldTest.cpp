/*
 * Presses the buttons of the four hand-held props and follows each action to its end: stock spent,
 * fruits cleared or gathered, score paid, physics running again and pooled objects returned.
 * Actions run over many frames, so tests wait for kLongestAction before judging the end, and for
 * less to catch a prop halfway. Interruptions such as a new level, a reissued fruit or a moved
 * camera are placed in that gap.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneView.h"
#include "foundation/events/GlobalEvent.h"
#include "game/props/PropKnifeItem.h"
#include "game/props/PropTest.h"
#include "game/scene/NodeRecordCtrl.h"
#include "game/themes/Theme.h"

using namespace engine;
using namespace DaxEvents;

namespace {

using HandHeldProps = PropTest;

TEST_F(HandHeldProps, OnAnEmptyBoardEachIsSpentOnceEndsAndIsArmedAgain) {
  StartBoard();
  for (const E_PropType type : kHandHeld) {
    const int before = Stock(type);
    Press(type);
    // A second press during the action must cost nothing, hence a stock of before - 1 and not
    // before - 2.
    if (type != Position) Press(type);  // which has nothing to wait for
    Wait(kLongestAction);
    EXPECT_EQ(Stock(type), before - 1);
    EXPECT_FALSE(IsInUse(type));
    EXPECT_EQ(PropCtrl::ButtonOf(type)->GetInChildren<ParticleSystem>(), nullptr) << "its glow is still on";
    EXPECT_TRUE(Physics().isSimulating());
    ExpectBooksToAgree();
  }
}

TEST_F(HandHeldProps, AChangeOfLevelInMidActionLeavesThemArmed) {
  StartLevel(0);
  for (const E_PropType type : kHandHeld) Press(type);
  GlobalEvent::Dispatcher(GlobalEvents::Game_Start);
  // Twice the longest action, so that a routine left over from the old level would have shown its
  // effect.
  Wait(2 * kLongestAction);
  for (const E_PropType type : kHandHeld) EXPECT_FALSE(IsInUse(type));
  EXPECT_TRUE(Physics().isSimulating());
  ExpectBooksToAgree();
}

TEST_F(HandHeldProps, TheRainbowClearsAWholeKindAndRefills) {
  StartWeightless({.fruits = "101_10"});
  for (int i = 0; i < 21; ++i) LayFruit(kMelon, 1.2f * float(i % 7 - 3), 1 + 1.2f * float(i / 7));
  LayFruit(kLemon, 0, 6);
  Press(Rainbow);
  // The melons stop counting as living at the press itself, though their objects may take until
  // the next check to go.
  EXPECT_THAT(App::FruitItemCtrl().GetAllFruitLife().Of(kMelon), testing::IsEmpty());
  Wait(0.9f);
  EXPECT_EQ(CountOf(kMelon), 0);
  EXPECT_EQ(Score(), 390 + 15 * 140);

  // Asks for three fruits, which arrive as melons; the lemon was not of the cleared kind and
  // stays.
  App::FruitItemCtrl().fruitNumNeed = 3;
  Wait(kLongestAction);
  EXPECT_EQ(CountOf(kMelon), 3);
  EXPECT_EQ(CountOf(kLemon), 1);
  ExpectBooksToAgree();
}

TEST_F(HandHeldProps, ATrailPassesOverAFruitThatHasComeOutOfItsPoolAgain) {
  StartWeightless();
  FruitItem& aimedAt = *LayFruit(kMelon, -4, 6.5f);
  Press(Rainbow);
  // Sends the target back to its pool while a trail is still flying towards it.
  TakeOff(aimedAt);
  Wait(0.15f);
  const FruitRef reissued = LayFruit(kMelon, 0, 1);
  ASSERT_EQ(reissued.get(), &aimedAt);
  // The trail must still be in flight when the fruit is laid again, or its survival would show
  // nothing.
  ASSERT_NE(App::NodeRecordCtrl().themeRoot->Find("Particle_Trail"), nullptr);
  Wait(kLongestAction);
  EXPECT_TRUE(reissued);
  ExpectBooksToAgree();
}

TEST_F(HandHeldProps, TheKnifeCutsWhatItTouchesOnItsWayAcrossAndPaysEachDropOnce) {
  StartWeightless({.orders = "101_99"});
  // Five rows of eight, 1.15 apart, so the blade can reach only part of them: from 4 to 29 melons
  // may fall.
  for (int i = 0; i < 40; ++i) LayFruit(kMelon, 1.15f * (float(i % 8) - 3.5f), 1 + 1.15f * float(i / 8));
  Wait(1);  // they fall asleep
  Press(Knife);
  EXPECT_LT(Find("blade").transform().position().x, -5.4f);
  Wait(2 * kLongestAction);
  EXPECT_LT(CountOf(kMelon), 40 - 3);
  EXPECT_GT(CountOf(kMelon), 10);
  // Each melon gone counts once towards the order: with 30 left, exactly 10. A melon touched in
  // several frames must not count again.
  EXPECT_EQ(App::GameCtrl().taskInfo[0].ownNum, 40 - CountOf(kMelon));
  ExpectBooksToAgree();
}

TEST_F(HandHeldProps, TheMixerGathersEachKindAndPutsPropsBack) {
  StartWeightless();
  FruitList row;
  // Kinds alternate, so no two neighbours match at first and groups of four can only come from the
  // mixing.
  for (int i = 0; i < 8; ++i) row.push_back(LayFruit(i % 2 == 0 ? kMelon : kLemon, 1.2f * (float(i) - 3.5f), 1));
  const PropItem& box = Lay(Box, 3, 4);
  Press(Position);
  Wait(0.2f);
  EXPECT_FALSE(Physics().isSimulating());
  Wait(1);
  for (const FruitRef& fruit : row) EXPECT_EQ(App::FruitItemCtrl().GetTargetGroup(fruit->object()).size(), 4u);
  EXPECT_LT(glm::distance(box.transform().position(), OnBoard(3, 4)), 0.01f);
}

TEST_F(HandHeldProps, EachOverAFullBoardStaysWithinSixteenDrawCalls) {
  StartLevel(1);
  // A need this high keeps the order from being filled, so the level goes on while the props clear
  // fruits.
  App::GameCtrl().taskInfo[0].needNum = 999;
  for (const E_PropType type : kHandHeld) {
    Press(type);
    for (int look = 0; look < 20; ++look) {
      Wait(0.1f);
      EXPECT_LE(Single<SceneView>().Build().batches().size(), 16u);
    }
  }
}

TEST_F(HandHeldProps, AllAtOnceAmongTheBoardPropsHandEverythingBack) {
  StartLevel(1);
  App::GameCtrl().taskInfo[0].needNum = 999;
  for (int round = 0; round < 3; ++round) {
    for (const E_PropType type : {Bomb_cross, Box, Magic}) {
      Lay(Bomb_list, 3, 2);
      // Goes straight to the click handler, so three props start in one go without a pointer tap
      // for each.
      App::GameCtrl().HandleClick_propItem(*App::NodeRecordCtrl().theme, Lay(type, 0, 3).object());
    }
    for (const E_PropType type : kHandHeld) Press(type);
    Wait(kLongestAction);
  }
  Wait(kLongestAction);
  ExpectBooksToAgree();
}

TEST_F(HandHeldProps, TheRainbowScoresNothingForFruitsThatATapIsClearing) {
  StartWeightless();
  Tap(*LayRow(kMelon, 3).front());
  // Read before the rainbow starts, while the tapped fruits are still being cleared; a second
  // payment for them would raise it.
  const int scoreOfTheTap = Score();
  Press(Rainbow);
  Wait(kLongestAction);
  EXPECT_EQ(Score(), scoreOfTheTap);
  ExpectBooksToAgree();
}

TEST_F(HandHeldProps, OnceTheViewHasMovedDownTheyActWithinIt) {
  StartWeightless();
  const FruitRef outOfSight = LayFruit(kMelon, 0, 6);
  App::NodeRecordCtrl().mainCam->transform().setPosition({0, -20, -10});
  Press(Bomb_Circle);
  std::optional<Vec3> blast;
  // The burst exists only for a while, so the board is searched after every frame and the first
  // position found is kept.
  for (float time = 0; time < kLongestAction; time += kFrame) {
    Step();
    if (const SceneObject* burst = App::NodeRecordCtrl().fruitContainer->Find("Particle_BombCircle"); burst && !blast) {
      blast = burst->transform().position();
    }
  }
  ASSERT_TRUE(blast);
  EXPECT_NEAR(blast->y, -20, 0.01f) << "the stall covers the view's upper half";
  EXPECT_TRUE(outOfSight);
  Press(Position);
  EXPECT_NEAR(App::NodeRecordCtrl().fruitContainer->Find("Particle_Position")->transform().position().y, -20, 2);
}

}  // namespace
