/*
 * Follows prizes from their source to the board or a button: boxes that open, flights to the
 * buttons, and magic props that recolour fruits. A hand-held prize is used on arrival if its
 * button is ready, and otherwise goes into stock; a bomb ends up on the board. The draws are
 * random, so tests repeat them up to a limit or accept a range.
 */
#include <set>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/effects/FlyItem.h"
#include "game/props/PropBox.h"
#include "game/props/PropMagicItem.h"
#include "game/props/PropTest.h"
#include "game/scene/NodeRecordCtrl.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Prizes : public PropTest {
 protected:
  // Launches a chosen prize without opening a box, which would draw one at random.
  static void SendFromBox(E_PropType type) {
    App::PropCtrl().GeneratePropByBox(type, OnBoard(0, 3), *Atlas::Load("props"));
  }

  /// Waits until the prize in flight has arrived.
  void AwaitArrival() {
    // The limit of 300 frames keeps a prize that never arrives from hanging the test; the checks
    // that follow then fail instead.
    for (int frame = 0; frame < 300 && App::NodeRecordCtrl().themeRoot->GetInChildren<FlyItem>(); ++frame) Step();
  }

  /// Eight melons in a row on a weightless board, and the magic prop that the drop table then gives, of lemons.
  PropItem& DropMagicOverMelons() {
    StartWeightless();
    for (int i = 0; i < 8; ++i) LayFruit(kMelon, 1.2f * (float(i) - 3.5f), 1);
    App::PropCtrl().GeneratePropDropData("301_100,501_0");
    App::PropCtrl().CheckGeneratePropDropItem();
    EXPECT_THAT(PropsOnBoard(), ElementsAre(Magic));
    return *App::PropCtrl().propList().at(0);
  }
};

TEST_F(Prizes, BoxesOpenIntoAllSixPrizesAndCostNoStock) {
  StartWeightless();
  std::set<E_PropType> seen;
  for (int box = 0; box < 60 && seen.size() < 6; ++box) {
    Fire(Lay(Box, 0, 3));
    AwaitArrival();
    // Hand-held prizes must be looked for right after arrival, while they are in use. Bombs are
    // read from the board later.
    std::ranges::copy_if(kHandHeld, std::inserter(seen, seen.end()), IsInUse);
    Wait(3);
    for (const E_PropType bomb : PropsOnBoard()) seen.insert(bomb);
    App::PropCtrl().RecycleAll();
  }
  EXPECT_THAT(seen, ElementsAre(Bomb_line, Bomb_cross, Position, Bomb_Circle, Rainbow, Knife));
  // The prizes were used for free, so each stock is still the 3 it began with.
  for (const E_PropType type : kHandHeld) EXPECT_EQ(Stock(type), 3);
  ExpectBooksToAgree();
}

TEST_F(Prizes, APrizeForABusyOrHiddenButtonIsKept) {
  StartBoard();
  SendFromBox(Knife);
  // Delays the press so that the knife is still busy when the prize arrives. The press takes the
  // stock from 3 to 2 and the kept prize brings it back to 3.
  Wait(1.2f);
  Press(Knife);
  AwaitArrival();
  EXPECT_EQ(Stock(Knife), 3);

  Find("propRoot").SetActive(false);
  SendFromBox(Rainbow);
  AwaitArrival();
  // Its button is hidden, so the prize cannot be used and is added: 3 + 1 = 4.
  EXPECT_EQ(Stock(Rainbow), 4);
  EXPECT_FALSE(IsInUse(Rainbow));
}

TEST_F(Prizes, AnEmitterIsReusedAndShowsThePictureOfItsPresentFlight) {
  StartBoard();
  std::set<const Component*> emitters;
  for (const auto& [type, picture] : {std::pair{Knife, "props/knife"}, {Rainbow, "props/rainbow"}}) {
    SendFromBox(type);
    App::PropCtrl().FlyToButton(type, {540, 960, 0}, *Atlas::Load("props"), 3);
    Wait(0.5f);
    const FlyItem* prize = App::NodeRecordCtrl().themeRoot->GetInChildren<FlyItem>();
    const UIFlyItem* bought = App::NodeRecordCtrl().effectTopRoot->GetInChildren<UIFlyItem>();
    // Both rounds add their two emitters to one set. Reuse leaves 2 entries, while fresh emitters
    // in the second round would make it up to 4.
    emitters.insert({prize, bought});
    EXPECT_EQ(prize->object().GetInChildren<SpriteRenderer>()->sprite()->name(), picture);
    // Every icon is checked, since a reused emitter could still show the knife in the rainbow's
    // round.
    for (const Image* icon : bought->object().GetAllInChildren<Image>()) EXPECT_EQ(icon->sprite()->name(), picture);
    Wait(kLongestAction);
    // The three sent by FlyToButton join the 3 in stock; the prize from the box is used up and
    // adds nothing.
    EXPECT_EQ(Stock(type), 6);
  }
  EXPECT_EQ(emitters.size(), 2u);
  ExpectBooksToAgree();
}

TEST_F(Prizes, ALevelDropsTwoBoxesAtMost) {
  StartBoard();
  // Enough tries for the random draw to succeed far more than twice, so that the limit is what
  // stops it.
  for (int fruit = 0; fruit < 2000; ++fruit) App::PropCtrl().CheckGeneratePropBox();
  EXPECT_THAT(PropsOnBoard(), ElementsAre(Box, Box));
}

TEST_F(Prizes, ADroppedMagicPropTurnsFourToSixFruitsIntoItsKind) {
  PropItem& magic = DropMagicOverMelons();
  EXPECT_EQ(magic.object().Get<SpriteRenderer>()->sprite()->shortName(), "magic_3");

  magic.transform().setPosition(OnBoard(0, 4));
  Fire(magic);
  Wait(2);
  EXPECT_THAT(CountOf(kLemon), testing::AllOf(testing::Ge(4), testing::Le(6)));
  // Fruits change kind without being removed or added, so the sum stays 8 whatever number was
  // drawn.
  EXPECT_EQ(CountOf(kLemon) + CountOf(kMelon), 8);
  EXPECT_EQ(Score(), 0);
  EXPECT_THAT(PropsOnBoard(), testing::IsEmpty());
  ExpectBooksToAgree();
}

TEST_F(Prizes, AnOpenedBoxAndASpentMagicPropLieAtFullSizeUntilTheyGo) {
  PropItem& magic = DropMagicOverMelons();
  magic.transform().setPosition(OnBoard(2, 4));
  Fire(magic);
  PropBox& box = *Lay(Box, -2, 4).object().Get<PropBox>();
  // Marks the box as spent and picks its prize by hand, in place of a tap with a random result.
  box.setIsDie(true);
  box.GenerateProp(Knife);

  for (int frame = 0; frame < 300 && !PropsOnBoard().empty(); ++frame) {
    Step();
    // Checked after every frame, because a shrink that ends before the prop leaves would not show
    // at the end.
    for (const PropItem* prop : App::PropCtrl().propList()) {
      ASSERT_EQ(prop->transform().localScale(), Vec3(1)) << "frame " << frame;
    }
  }
  EXPECT_THAT(PropsOnBoard(), testing::IsEmpty());
  Wait(kLongestAction);
  ExpectBooksToAgree();
}

}  // namespace
