/*
 * Checks how the fruit records draw kinds, form groups and pick fruits, including the uneven odds
 * that the game is built on. Fruits are laid at known places and the lists that come back are
 * compared object by object. Plain strips the references down to pointers so that the matchers can
 * do so. Random picks are repeated, as one lucky result would show little.
 */
#include <map>

#include "app_support/GameTest.h"
#include "game/App.h"
#include "game/fruits/FruitItemCtrl.h"

namespace {

using namespace engine;
using testing::AnyOf;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

std::vector<FruitItem*> Plain(const FruitList& fruits) { return {fruits.begin(), fruits.end()}; }

using FruitRecords = GameTest;

TEST_F(FruitRecords, TheFirstKindWinsOneDrawMoreThanItsWeightAndTheLastOneLess) {
  // Of the four draws 0 to 3, the melon takes 0 although it weighs nothing, the lemon 1, the apple 2 and 3.
  App::FruitItemCtrl().GenerateFruitData("101_0,301_1,501_3");
  std::map<int, int> drawn;
  for (int i = 0; i < 4000; ++i) ++drawn[App::FruitItemCtrl().GetFruitInfoRandom().typeId()];
  EXPECT_NEAR(drawn[kMelon], 1000, 100);
  // A quarter of 4000 draws is 1000, with a usual spread of about 27, so a margin of 100 hardly
  // ever fails by chance. The apple gets two draws in four despite its weight of 3.
  EXPECT_NEAR(drawn[kLemon], 1000, 100);
  EXPECT_EQ(drawn[kMelon] + drawn[kLemon] + drawn[kApple], 4000);
}

TEST_F(FruitRecords, ADeadFruitJoinsAGroupButLinksNoOtherToIt) {
  StartBoard();
  const FruitList row = LayRow(kApple, 4);
  row[2]->setIsDie(true);
  // The dead third apple is reached from the second but is not searched from, so the fourth stays
  // out. The rectangle leaves the dead one out altogether.
  EXPECT_THAT(Plain(App::FruitItemCtrl().GetTargetGroup(row[0]->object())), ElementsAre(row[0], row[1], row[2]));
  EXPECT_THAT(Plain(App::FruitItemCtrl().GetAllFruitWithinRectangle(row[2]->position(), {0.6f, 0})),
              ElementsAre(row[1], row[3]));
}

TEST_F(FruitRecords, RandomPicksSkipOneKindAndFavourTheFirstEvenWhenItHasNoneLeft) {
  StartBoard({.fruits = "501_10"});  // apples are the first kind recorded
  const FruitList apples = LayRow(kApple, 2), lemons = LayRow(kLemon, 2, 1);
  FruitItemCtrl& records = App::FruitItemCtrl();
  // Six are asked for and only two lemons exist, so the list is shorter than the request instead
  // of holding repeats.
  EXPECT_THAT(Plain(records.GetRandomFruitItemsLifeSpecified(6, kApple)), UnorderedElementsAre(lemons[0], lemons[1]));

  for (int i = 0; i < 20; ++i) EXPECT_THAT(records.GetRandomFruitItemLife(), AnyOf(apples[0], apples[1]));
  apples[0]->setIsDie(true);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(records.GetRandomFruitItemLife(), apples[1]);
  // With two kinds the first always has the turn, so no fruit is found once the apples are gone, lemons or not.
  apples[1]->setIsDie(true);
  EXPECT_EQ(records.GetRandomFruitItemLife(), nullptr);
}

TEST_F(FruitRecords, APickOfSeveralLiveFruitsMovesEachFromItsPlaceInTheRecords) {
  StartBoard();
  const FruitList apples = LayRow(kApple, 2), lemons = LayRow(kLemon, 2, 1);
  const std::vector<FruitItem*> recorded{apples[0], apples[1], lemons[0], lemons[1]};
  for (int pick = 0; pick < 30; ++pick) {
    const std::vector<FruitItem*> picked = Plain(App::FruitItemCtrl().GetRandomFruitItemsLifeSpecified(4, -1));
    ASSERT_THAT(picked, UnorderedElementsAreArray(recorded));
    // A fair shuffle of four leaves no fruit in its place in only 9 of 24 cases, so thirty picks
    // in a row would not pass by luck. The -1 skips no kind.
    for (std::size_t i = 0; i < recorded.size(); ++i) ASSERT_NE(picked[i], recorded[i]) << "pick " << pick;
  }
}

TEST_F(FruitRecords, BombPointsLieFurtherAndFurtherApartInARow) {
  StartBoard();
  FruitList row;
  for (const float x : {0.0f, 1.0f, 2.5f, 3.0f, 6.0f, 7.0f}) {
    row.emplace_back(App::FruitItemCtrl().GenerateFruitItem("501", OnBoard(x - 4, 1)));
  }
  FruitItem& above = App::FruitItemCtrl().GenerateFruitItem("501", OnBoard(3, 2.6f));
  // From 0 the next point is 2.5. The fruit at 6 lies 3.5 further, more than that first gap, and
  // is still passed over for 7, at 4.5. The one above stands over the last fruit but counts as a
  // row of its own.
  EXPECT_THAT(Plain(App::FruitItemCtrl().GetAllBombPointFruitItem()),
              UnorderedElementsAre(row[0], row[2], row[5], &above));
}

}  // namespace
