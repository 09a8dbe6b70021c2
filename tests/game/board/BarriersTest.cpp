/*
 * Breaks ice, juicers, shells, magic bottles and red bags on a game board, then checks what comes
 * out of them and what the records say. A test lays its board with StartBoard, hits the barriers
 * by a blast, a tap on a row of fruits or a direct HandleDie, and lets time pass before it looks
 * at slow effects. Standing and FruitsOf ask the controllers afresh at each call, so a list kept
 * from before a hit shows the board as it was then.
 */
#include "app_support/GameTest.h"
#include "engine/render/SpriteRenderer.h"
#include "game/App.h"
#include "game/barriers/BarrierItemCtrl.h"
#include "game/barriers/BarrierKinds.h"
#include "game/fruits/FruitItemCtrl.h"
#include "game/level/GameCtrl.h"
#include "reward/hub/RBManager.h"

namespace {

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Le;
using testing::SizeIs;

BarrierList Standing() { return App::BarrierItemCtrl().GetAllBarrierFragileItem(); }
void BlastAll() { App::GameCtrl().BarrierFragileHited(Standing()); }
FruitList FruitsOf(int typeId) { return App::FruitItemCtrl().GetTargetGroupByType(typeId); }

class Barriers : public GameTest {
 protected:
  /// A board whose mix is of kind 102, with one magic bottle from the drop table among eight apples.
  void LayABottleAmongApples(const char* dropTable) {
    // The mix holds 102 alone while the apples are of kind 501, so a converted fruit can be told
    // from an untouched one. The drop data has to be set before the check that draws a bottle from
    // it.
    StartBoard({.fruits = "102_10"});
    App::BarrierItemCtrl().GenerateBarrierDropData(E_BarrierType::Magic, dropTable);
    App::BarrierItemCtrl().CheckGenerateBarrierDropItem();
    EXPECT_THAT(Standing(), SizeIs(1));
    LayRow(kApple, 8);
  }

  /// Breaks such a bottle, which must turn four to six fruits into `kind` and go.
  void ExpectABottleToConvert(const char* dropTable, int kind) {
    LayABottleAmongApples(dropTable);
    BlastAll();
    Wait(3);
    EXPECT_THAT(FruitsOf(kind), SizeIs(AllOf(Ge(4), Le(6))));
    EXPECT_THAT(Standing(), IsEmpty());
  }
};

TEST_F(Barriers, OnlyABigGroupHitsThemOnceAndBombIceWaitsForABomb) {
  StartBoard({.barriers = R"(<object name="near" include="barriers/Ice" position="-3,2.3"/>
                             <object name="proof" include="barriers/BombIce" position="-0.8,2.3"/>
                             <object name="far" include="barriers/Ice" position="3,2.3"/>)"});
  // Taken once, before the hits, so that the first ice can still be read at 0 after it has left
  // the board.
  const BarrierList ice = Standing();
  const auto hitsLeft = [&] { return std::array{ice[0]->brokenTimes(), ice[1]->brokenTimes(), ice[2]->brokenTimes()}; };
  Tap(*LayRow(kApple, 3)[0]);
  Wait(0.5f);
  // Three apples are too few to hurt a barrier. The four laid next take one hit off the near ice
  // alone, however many fruits burst, and the blast then reaches the far ice and the bomb ice too.
  EXPECT_EQ(hitsLeft(), (std::array{2, 2, 2}));
  Tap(*LayRow(kApple, 4)[0]);
  EXPECT_EQ(hitsLeft(), (std::array{1, 2, 2}));
  BlastAll();
  EXPECT_EQ(hitsLeft(), (std::array{0, 1, 1}));
  EXPECT_THAT(Standing(), SizeIs(2));
  EXPECT_EQ(App::BarrierItemCtrl().barrierNum, 2);
}

TEST_F(Barriers, IceCracksAndShrinksByTurnsAndIsSparedByTheVolley) {
  StartBoard({.barriers = R"(<object name="ice" include="barriers/Ice" position="0,3">
                               <BarrierFragileItem maxTimes="3" maxScale="1.5" minScale="0.5"/></object>)"});
  const SceneObject& ice = Find("ice");
  for (const std::string_view look : {"ice", "iceCracked"}) {
    BlastAll();
    EXPECT_EQ(ice.Get<SpriteRenderer>()->sprite()->shortName(), look);
    // The scale runs from 1.5 down to 0.5 over three hits, so the first hit gives 0.5 + 2/3 =
    // 1.167. The second changes the sprite and leaves the scale as it is, which is why both rounds
    // expect one value.
    EXPECT_NEAR(ice.transform().localScale().x, 1.167f, 0.001f);
  }
  // One more hit would break the ice, as two of its three are spent. In the bomb state the blast
  // must pass it by.
  App::GameCtrl().isBombState = true;
  BlastAll();
  EXPECT_TRUE(ice.activeSelf());
}

TEST_F(Barriers, AJuicerPoursFiveDropsIntoTheOrderOfItsTypeOrNoneWithoutOne) {
  StartBoard({.orders = "501_9,301_9", .barriers = R"(
      <object name="a" include="barriers/Juicer" position="-2,1"><BarrierJuicer juicerTypeId="302"/></object>
      <object name="b" include="barriers/Juicer" position="2,1"><BarrierJuicer juicerTypeId="101"/></object>)"});
  for (int hit = 0; hit < 3; ++hit) BlastAll();
  Wait(4);
  EXPECT_THAT(Standing(), IsEmpty());
  // Juicer 302 pours into order 301, as both are of type 3, although the kinds differ. Juicer 101
  // finds no order of type 1, and its drops must not end up with the apples.
  EXPECT_EQ(App::GameCtrl().taskInfo[0].ownNum, 0);
  EXPECT_EQ(App::GameCtrl().taskInfo[1].ownNum, 5);
  ExpectBooksToAgree();
}

TEST_F(Barriers, AShellLetsOutTheOrderedKindOfItsType) {
  StartBoard({.orders = "503_9", .barriers = R"(<object name="shell" include="barriers/Shell" position="0,1"/>)"});
  BlastAll();
  Wait(2);
  EXPECT_THAT(FruitsOf(503), SizeIs(1));
  ExpectBooksToAgree();
}

TEST_F(Barriers, AShellHoldingNoFruitIsReportedWithItsLevelAndBreaksEmpty) {
  StartBoard({.orders = "503_9", .barriers = R"(<object name="shell" include="barriers/Shell" position="0,1">
                                                  <object name="fruit"><SpriteRenderer sprite="stall/straw"/></object>
                                                </object>)"});
  const auto reported = ElementsAre(AllOf(HasSubstr("level 0: shell"), HasSubstr("straw")));
  // The same fault is due twice, once at the start and once at the break. Each look takes the
  // faults away, so the second sees only what the break reported.
  EXPECT_THAT(TakeFaults(), reported) << "as it comes up";
  BlastAll();
  Wait(2);
  EXPECT_THAT(TakeFaults(), reported) << "as it breaks";
  EXPECT_THAT(Standing(), IsEmpty());
  EXPECT_THAT(App::FruitItemCtrl().GetAllFruit(), IsEmpty());
  ExpectBooksToAgree();
}

TEST_F(Barriers, ABottleComesFromTheDropTableAndConvertsOnlyFruitsThatAreStillThere) {
  // The bottle is of type 1, and the mix's kind of that type is 102, so that is what the apples
  // become.
  ExpectABottleToConvert("101_100,101_0", 102);

  App::BarrierItemCtrl().CheckGenerateBarrierDropItem();
  BlastAll();
  // Six frames stop the bottle midway: some apples may have turned by now, and the others are
  // taken off before their turn comes.
  Step(6);
  for (FruitItem* apple : FruitsOf(kApple)) TakeOff(*apple);
  const std::size_t converted = FruitsOf(102).size();
  Wait(3);
  EXPECT_THAT(FruitsOf(102), SizeIs(converted));

  const FruitList claimed = LayRow(kApple, 8);
  App::BarrierItemCtrl().CheckGenerateBarrierDropItem();
  BlastAll();
  Step(6);
  for (FruitItem* apple : claimed) apple->setIsDie(true);  // as a clearing does before it takes them
  Wait(3);
  EXPECT_THAT(FruitsOf(102), SizeIs(converted)) << "a fruit on its way out came back as the bottle's kind";
  // Marked fruits are still on the board but no longer count as live, so the bottle has to check
  // again at the moment it turns a fruit. They are handed back by hand afterwards, since no
  // clearing is running that would do it.
  EXPECT_THAT(App::FruitItemCtrl().GetAllFruitLife().Of(kApple), IsEmpty());
  for (FruitItem* apple : claimed) App::FruitItemCtrl().PutTarget(*apple);
  Wait(1);
  ExpectBooksToAgree();
}

TEST_F(Barriers, ABottleOfATypeThatTheMixLacksTurnsFruitsIntoKindNought) {
  // The mix has only 102, so type 3 finds no kind in it and the apples become kind 0 without a
  // fault stopping the bottle.
  ExpectABottleToConvert("301_100", 0);
  ExpectBooksToAgree();
}

TEST_F(Barriers, ABottleThatIsBrokenAgainWhileItConvertsConvertsOnceAndCountsOnce) {
  LayABottleAmongApples("101_100");
  const int counted = App::BarrierItemCtrl().barrierNum;
  BlastAll();
  Step(6);
  ASSERT_THAT(Standing(), SizeIs(1)) << "it shows while it converts";
  // This second death arrives while the first is still converting. Handled twice, it would lower
  // the count by two and could turn more than six fruits.
  Standing().front()->HandleDie();  // as its row does when it gives way, and the level's end
  Wait(3);
  EXPECT_EQ(App::BarrierItemCtrl().barrierNum, counted - 1);
  EXPECT_THAT(FruitsOf(102), SizeIs(AllOf(Ge(4), Le(6))));
  ExpectBooksToAgree();
}

TEST_F(Barriers, RedBagsDropOneAtATimeWhileTheAllowanceLastsAndNeverInWhiteMode) {
  using RBSDKWrapper::RBManager;
  StartBoard();
  BarrierItemCtrl& barriers = App::BarrierItemCtrl();
  RBManager::I().isOpen = true;
  RBManager::I().AdDensityCfgDirty(RBManager::E_DensityType::Gaming, 2, false);
  barriers.Init();
  // Nothing may drop yet, as the platform still counts as white. The refused drop must not use up
  // the allowance of 2 either, or the rounds below would give fewer bags.
  barriers.CheckGenerateBarrierDropItem();
  EXPECT_THAT(Standing(), IsEmpty());

  RBManager::I().setIsWhitePlatform(false);
  // Three checks in a row give one bag, because the one standing blocks the next. Killing it makes
  // room, so two rounds bring a bag each and the third finds the allowance spent.
  for (const int expected : {1, 1, 0}) {
    for (int fruit = 0; fruit < 3; ++fruit) barriers.CheckGenerateBarrierDropItem();
    EXPECT_THAT(Standing(), SizeIs(expected));
    for (BarrierFragileBase* bag : Standing()) bag->HandleDie();
  }
}

}  // namespace
