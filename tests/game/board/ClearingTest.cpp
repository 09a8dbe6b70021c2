/*
 * Taps and blasts groups of fruits and follows them through bursting, scoring, juice drops, line
 * bombs, refills and the end of a level. A tap starts a clearing that runs over several frames,
 * and a drop counts for its order only when it lands, so tests either wait kFlight or stop at a
 * chosen moment in between. Most of the checks concern what overlaps with a running clearing: a
 * second tap, another routine, a reused fruit or a new level. ExpectBooksToAgree closes many
 * tests.
 */
#include "app_support/GameTest.h"
#include "engine/audio/Mixer.h"
#include "engine/physics/Body.h"
#include "engine/ui/Text.h"
#include "game/App.h"
#include "game/fruits/FruitItemCtrl.h"
#include "game/level/GameCtrl.h"
#include "game/level/GameData.h"
#include "game/pools/EasyPoolMgr.h"
#include "game/props/PropCtrl.h"
#include "game/save/DataManager.h"
#include "game/scene/NodeRecordCtrl.h"
#include "game/stall/CupItem.h"
#include "game/themes/Theme.h"
#include "harness/Levels.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// Long enough for the slowest drop to land.
constexpr float kFlight = 4;

int FruitCount() { return App::FruitItemCtrl().fruitNum; }

std::vector<int> DropsReceived() {
  std::vector<int> drops;
  for (const S_TaskInfo& order : App::GameCtrl().taskInfo) drops.push_back(order.ownNum);
  return drops;
}

using Clearing = GameTest;

TEST_F(Clearing, ALoneFruitScoresAndStays) {
  StartBoard();
  const FruitList apple = LayRow(kApple, 1);
  LayRow(kApple, 1, -2.7f);  // just out of touch
  Tap(*apple[0]);
  Wait(0.5f);
  EXPECT_EQ(Score(), 30);
  EXPECT_EQ(FruitCount(), 2);
}

TEST_F(Clearing, AGroupEndsAtAnotherKindAndBurstsOneByOneFromTheTappedFruit) {
  StartBoard();
  const FruitList group = LayRow(kApple, 3);
  LayRow(kLemon, 1, -0.64f);
  LayRow(kApple, 2, 0.48f);
  Tap(*group[2]);
  // The tapped fruit goes at once and its neighbours follow in turn, so after 0.1 s the middle one
  // is gone and the far one still stands.
  EXPECT_FALSE(group[2]);
  Tap(*group[0]);  // dead by now, so it scores nothing
  Wait(0.1f);
  EXPECT_FALSE(group[1]);
  EXPECT_TRUE(group[0]);
  Wait(kFlight);
  // Six fruits less the three tapped leave the lemon and the two apples behind it, which the lemon
  // cuts off from the group. A group of three is also too small for a combo or a line bomb.
  EXPECT_EQ(FruitCount(), 3);
  EXPECT_EQ(Score(), 120);
  EXPECT_EQ(App::GameCtrl().comboIndex(), -1);
  EXPECT_THAT(PropsOnBoard(), IsEmpty());
  ExpectBooksToAgree();
}

TEST_F(Clearing, EachFruitSoundsAsItGoesButGroupsGoingTogetherSoundAsOne) {
  StartBoard();
  // Each call takes away the sounds played so far, so a count covers only the time since the last
  // one. The call below drops those of the start.
  const auto sounds = [this] { return std::ranges::count(Audio().TakePlayed(), "fruitDie"); };
  Audio().TakePlayed();
  Tap(*LayRow(kApple, 3)[0]);
  Wait(1);
  EXPECT_EQ(sounds(), 3) << "a tap";

  // A blast clears its fruits from a routine of the board's.
  Theme& board = *App::NodeRecordCtrl().theme;
  board.StartRoutine(App::GameCtrl().PutGroupInOrder(LayRow(kLemon, 3), 1));
  Wait(1);
  EXPECT_EQ(sounds(), 3) << "a blast";

  board.StartRoutine(App::GameCtrl().PutGroupInOrder(LayRow(kLemon, 3), 1));
  board.StartRoutine(App::GameCtrl().PutGroupInOrder(LayRow(kMelon, 3, 0.5f), 1));
  Wait(1);
  // Six fruits burst here, but in pairs at the same moments, and a pair is heard as one sound.
  EXPECT_EQ(sounds(), 3) << "two blasts at once";
}

TEST_F(Clearing, ABigGroupLeavesALineBombWhereItsFourthFruitWas) {
  StartBoard();
  const FruitList group = LayRow(kApple, 8);
  // Kept now, because the fruit will be gone when the bomb appears. The two short waits then show
  // that the bomb comes when the fourth fruit's turn does, not at the tap.
  const float fourth = group[3]->position().x;
  Tap(*group[0]);
  Wait(0.2f);
  EXPECT_THAT(PropsOnBoard(), IsEmpty());
  Wait(0.06f);
  ASSERT_THAT(PropsOnBoard(), ElementsAre(E_PropType::Bomb_line));
  EXPECT_NEAR(App::PropCtrl().propList()[0]->transform().position().x, fourth, 0.3f);
  EXPECT_EQ(Score(), 670);
  EXPECT_EQ(App::GameCtrl().comboIndex(), 8);
}

TEST_F(Clearing, AGroupsJuiceAllGoesToTheFirstOpenOrderOfItsKind) {
  StartBoard({.orders = "301_5,501_2,501_4"});
  Tap(*LayRow(kMelon, 2)[0]);
  Tap(*LayRow(kApple, 3, 1)[0]);
  EXPECT_THAT(DropsReceived(), ElementsAre(0, 0, 0)) << "a drop counts when it lands";
  Wait(kFlight);
  // No order wants melons, so their juice is lost. The apples choose order 1, which needs 2 of the
  // 3 drops, and the third is not passed on to order 2.
  EXPECT_THAT(DropsReceived(), ElementsAre(0, 2, 0));
  Tap(*LayRow(kApple, 2)[0]);
  Wait(kFlight);
  EXPECT_THAT(DropsReceived(), ElementsAre(0, 2, 2));

  const auto filled = [](int cup) {
    return App::NodeRecordCtrl().cupRoot->Child(cup)->Get<CupItem>()->trsWater->transform().localScale().y;
  };
  EXPECT_NEAR(filled(0), 0, 0.02f);
  EXPECT_NEAR(filled(1), 1, 0.02f);
  // Order 2 has 2 of its 4 drops, so the cup is half full and its label says X2, the number still
  // missing. The untouched first order keeps X5 and an empty cup.
  EXPECT_NEAR(filled(2), 0.5f, 0.02f);
  EXPECT_EQ(App::NodeRecordCtrl().uiCupRoot->Child(0)->GetAllInChildren<Text>().front()->text(), "X5");
  EXPECT_EQ(App::NodeRecordCtrl().uiCupRoot->Child(2)->GetAllInChildren<Text>().front()->text(), "X2");
}

TEST_F(Clearing, ADropThatLandsOnlyFillsTheCupWithoutASplashASoundOrAJolt) {
  StartBoard({.orders = "501_9"});
  const SceneObject& glass = *App::NodeRecordCtrl().cupRoot->Child(0)->Find("glass");
  Audio().TakePlayed();
  Tap(*LayRow(kApple, 3)[0]);
  // Measured in each frame, since a jolt would be over and the glass back at rest by the end.
  float farthestFromRest = 0;
  for (float time = 0; time < kFlight; time += kFrame) {
    Step();
    farthestFromRest = std::max(farthestFromRest, glm::distance(glass.transform().localScale(), Vec3{1}));
  }
  ASSERT_THAT(DropsReceived(), ElementsAre(3));
  EXPECT_EQ(farthestFromRest, 0);
  EXPECT_THAT(Audio().TakePlayed(), testing::Not(testing::Contains("juiceUp")));
  EXPECT_EQ(App::EasyPoolMgr()->object().Find("FruitJuice")->childCount(), 0) << "a splash was played";
}

TEST_F(Clearing, AFruitThatCameOutOfItsPoolAgainIsNotTakenForTheOneThatWasWaiting) {
  StartBoard();
  const FruitList group = LayRow(kApple, 7);
  // A plain pointer, because it is compared by address after the reference in the group has gone
  // empty.
  const FruitItem* last = group[6];
  App::NodeRecordCtrl().theme->StartRoutine(App::GameCtrl().PutGroupInOrder(group, 1));
  // Two routines claim the seventh apple. This one takes it at once, while the other still has it
  // last in its queue.
  App::NodeRecordCtrl().theme->StartRoutine(App::GameCtrl().PutGroupInOrder({group[6]}, 1));
  Wait(0.15f);
  const FruitList reborn = LayRow(kLemon, 3, 2);
  // Unless the pool hands the same object out again as a lemon, the rest of the test proves
  // nothing.
  ASSERT_EQ(std::ranges::count(reborn, last, &FruitRef::get), 1);
  Wait(kFlight);
  EXPECT_EQ(FruitCount(), 3);
  // Seven apples give seven drops: the shared one counts once, and the lemon that now lives in its
  // object is neither cleared nor poured.
  EXPECT_THAT(DropsReceived(), ElementsAre(7));
  ExpectBooksToAgree();
}

TEST_F(Clearing, AFruitThatAMagicTurnsWhileItsGroupGoesCanNeitherBeTappedNorFoundOnceItsTurnHasCome) {
  StartBoard();
  const FruitList group = LayRow(kMelon, 4);
  Tap(*group[0]);
  // A magic prop's light lands on the last fruit before the clearing comes to it, and makes it a live lemon.
  App::FruitItemCtrl().Convert(*group[3], kLemon);
  // The plain reference is taken while the group's own is still set, as that one goes empty when
  // the fruit's turn comes and the tap below needs the object.
  FruitItem& last = *group[3];
  while (group[3]) Step();
  const int score = Score();
  Tap(last);
  EXPECT_EQ(Score(), score);
  EXPECT_THAT(App::FruitItemCtrl().GetAllFruitLife().Of(kLemon), IsEmpty());
  Wait(1);
  EXPECT_EQ(FruitCount(), 0);
  ExpectBooksToAgree();
}

TEST_F(Clearing, ARefillTopsTheBoardUpAndThePileComesToRest) {
  StartBoard({.refillTo = 45, .fruits = "101_10,301_10"});
  Tap(*LayRow(kApple, 2)[0]);
  Wait(12);
  EXPECT_EQ(FruitCount(), 45);
  const FruitList fruits = App::FruitItemCtrl().GetAllFruit();
  for (const FruitItem* fruit : fruits) {
    ASSERT_FALSE(fruit->object().Get<Body>()->isAwake());
    // A circle of 0.45 around a fruit's centre may contain that fruit's centre only; a second
    // would mean that the pile was pressed together.
    ASSERT_EQ(App::FruitItemCtrl().GetAllFruitWithinCircle(fruit->position(), 0.45f).size(), 1u) << "fruits overlap";
  }
  ExpectBooksToAgree();
}

TEST_F(Clearing, AClearingCutShortByANewLevelDoesNotRefillItButItsLineBombStillComes) {
  StartBoard({.refillTo = 40});
  Tap(*LayRow(kApple, 6)[0]);
  // One frame lets the clearing begin, so the new level arrives with the apples still bursting.
  Step();
  harness::StartLevel(1);
  Wait(3);
  // The new level fills itself to 40. A refill from the old clearing would push the count beyond
  // that, whereas its line bomb is meant to arrive on the new board.
  EXPECT_EQ(FruitCount(), 40);
  EXPECT_THAT(PropsOnBoard(), ElementsAre(E_PropType::Bomb_line));
  ExpectBooksToAgree();
}

TEST_F(Clearing, TheLastDropEndsTheLevelWhichClearsTheBoardAndIsPassedOnce) {
  StartBoard({.orders = "501_2", .barriers = R"(<object name="ice" include="barriers/BombIce" position="4,5"/>)"});
  const FruitList lemons = LayRow(kLemon, 5, -1);
  Tap(*LayRow(kApple, 2)[0]);
  bot.LeaveWindowsUntil("full cups", [] { return App::GameCtrl().isTaskComplete; });
  const int score = Score();
  // With the orders full the level is over, so a tap on live lemons no longer scores.
  Tap(*lemons[0]);
  EXPECT_EQ(Score(), score);

  bot.LeaveWindowsUntil("the pass", [] { return App::GameData().lv() != 0; });
  Wait(kFlight);
  EXPECT_GT(Score(), score) << "the volley scores";
  EXPECT_EQ(App::GameData().lv(), 1);
  // The score stays below 8000, which is worth one star. Level 1 and not 2 shows that the pass was
  // counted once, though the volley went on after it.
  EXPECT_EQ(App::DataManager().GetStarByLv(0), 1);
  EXPECT_EQ(FruitCount(), 0);
  EXPECT_FALSE(Single<World>().Find("ice"));
  EXPECT_TRUE(Single<World>().Find("btnNext"));
  ExpectBooksToAgree();
}

TEST_F(Clearing, AtTheLevelEndANewPassStartsInEveryFrameAndThePassesOverlap) {
  StartBoard();
  for (int i = 0; i < 20; ++i) {
    // Two rows of ten: fruit 13 goes to x = 3 - 4.5 = -1.5 and y = 1 + 1 = 2, where 13 / 10 is a
    // whole-number division.
    App::FruitItemCtrl().GenerateFruitItem("501", OnBoard(static_cast<float>(i % 10) - 4.5f, 1.0f + (i / 10)));
  }
  GameCtrl& game = App::GameCtrl();
  game.taskInfo.clear();
  // The flags are set by hand to reach the end of a level without filling cups. The orders are
  // emptied first, so none is left open.
  game.isTaskComplete = true;
  game.isBombState = true;
  float seconds = 0;
  for (; App::NodeRecordCtrl().fruitContainer->childCount() > 0 && seconds < 3; seconds += kFrame) Step();
  // A single pass, two fruits every 0.1 s, would take a second over them.
  EXPECT_LT(seconds, 0.5f);
  Wait(1);
  EXPECT_FALSE(game.isBombState);
  EXPECT_EQ(App::GameData().lv(), 1);
  EXPECT_EQ(FruitCount(), 0);
  ExpectBooksToAgree();
}

TEST(Stars, FollowTheScore) {
  // A limit belongs to the higher rank: 7999 gives one star and 8000 two. Even a score of 0 earns
  // one.
  for (const auto& [score, stars] : {std::pair{0, 1}, {7999, 1}, {8000, 2}, {11999, 2}, {12000, 3}, {99999, 3}}) {
    EXPECT_EQ(GameData::GetStarNum(score), stars) << score;
  }
}

}  // namespace
