/*
 * Checks what bombs do to fruits, other bombs, boxes and barriers, and how two of them merge. Most
 * tests lay pieces on a weightless board, fire a bomb by tapping it, then wait for delayed effects
 * before looking at the board. Pooled objects are reused, so several tests compare addresses or
 * check the books to prove that nothing of an earlier use remains.
 */
#include "game/barriers/BarrierFragileBase.h"
#include "game/props/Parabola.h"
#include "game/props/PropTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using Bombs = PropTest;

TEST_F(Bombs, EachClearsTheShapeThatItsArrowsShow) {
  using Picture = std::vector<std::string>;
  const std::pair<E_PropType, Picture> cases[] = {
      {Bomb_line, {"ooooooo", "ooooooo", ".......", "ooooooo", "ooooooo"}},
      {Bomb_list, {"ooo.ooo", "ooo.ooo", "ooo.ooo", "ooo.ooo", "ooo.ooo"}},
      {Bomb_cross, {"ooo.ooo", "oo...oo", ".......", "oo...oo", "ooo.ooo"}},
  };
  StartWeightless();
  for (const auto& [type, expected] : cases) {
    std::vector<FruitList> grid(5, FruitList(7));
    for (int row = 0; row < 5; ++row) {
      for (int column = 0; column < 7; ++column) {
        // The middle cell, at x 0 and y 1 + 1.2 * 2 = 3.4, is left free for the bomb. Its null
        // reference prints as a dot in each picture.
        if (row != 2 || column != 3)
          grid[row][column] = LayFruit(kMelon, 1.2f * float(column - 3), 1 + 1.2f * float(row));
      }
    }
    Fire(Lay(type, 0, 3.4f));

    Picture left;
    for (const FruitList& row : grid) {
      left.emplace_back();
      // A reference turns null when its fruit is cleared, so the grid itself records the result.
      // Row 0 is the lowest on the board but comes first in the picture, which is harmless as the
      // shapes are symmetrical.
      for (const FruitRef& fruit : row) left.back() += fruit ? 'o' : '.';
    }
    EXPECT_EQ(left, expected);
    // Leftover fruits would otherwise stand in the next bomb's grid.
    for (FruitItem* fruit : App::FruitItemCtrl().GetAllFruit()) TakeOff(*fruit);
    Wait(1);
    ExpectBooksToAgree();
  }
}

TEST_F(Bombs, ABlastPushesOnlyTheFruitsJustOutsideIt) {
  StartWeightless();
  // 1.2 above the bomb's row, so it survives, but close enough to be pushed. The other lies 1.5
  // above and must not move at all.
  const FruitRef near = LayFruit(kMelon, 0, 3.2f);
  const FruitRef far = LayFruit(kMelon, 3, 3.5f);
  Fire(Lay(Bomb_line, 0, 2));
  EXPECT_GT(near->object().Get<Body>()->velocity().y, 5);
  EXPECT_EQ(far->object().Get<Body>()->velocity(), Vec2{0});
}

TEST_F(Bombs, ABlastSetsBombsOffInTurnAndLeavesBoxesAlone) {
  StartWeightless();
  Lay(Bomb_list, -4, 2);
  Lay(Bomb_list, 4, 2);
  Lay(Box, 2, 2);
  Fire(Lay(Bomb_line, 0, 2));
  // Both column bombs lie in the blast's row, yet neither has gone off after 0.4 s; one is gone by
  // 0.6 s and the other by 1.1 s.
  Wait(0.4f);
  EXPECT_THAT(PropsOnBoard(), ElementsAre(Bomb_list, Bomb_list, Box));
  Wait(0.2f);
  EXPECT_THAT(PropsOnBoard(), ElementsAre(Bomb_list, Box));
  Wait(0.5f);
  EXPECT_THAT(PropsOnBoard(), ElementsAre(Box));
}

TEST_F(Bombs, AChainPassesOverABombThatHasBeenBackInItsPool) {
  StartWeightless();
  PropItem& caught = Lay(Bomb_list, 4, 2);
  Fire(Lay(Bomb_line, 0, 2));
  Fire(caught);
  // The pool must return the very object that the chain still has in its queue, or the test would
  // prove nothing.
  ASSERT_EQ(&Lay(Bomb_list, -4, 5), &caught);
  Wait(1.5f);
  EXPECT_THAT(PropsOnBoard(), ElementsAre(Bomb_list));
  ExpectBooksToAgree();
}

TEST_F(Bombs, ABlastHitsABarrierOnceButNotDuringTheVolley) {
  StartWeightless({.barriers = R"(<object name="ice" include="barriers/Ice" position="2,2"/>)"});
  const BarrierFragileBase& ice = *Find("ice").Get<BarrierFragileBase>();
  const int hitsAtFirst = ice.brokenTimes();

  App::GameCtrl().isBombState = true;
  Lay(Bomb_list, -4, 2);
  // The flag is up only during this call, so the blast has to heed it here and not in the second
  // that follows.
  Lay(Bomb_line, -1, 2).TriggerBegin();
  App::GameCtrl().isBombState = false;
  Wait(1);
  EXPECT_THAT(PropsOnBoard(), ElementsAre(Bomb_list));
  EXPECT_EQ(ice.brokenTimes(), hitsAtFirst);

  Fire(Lay(Bomb_cross, 0.2f, 2));  // both its circle and its row reach the ice
  // brokenTimes counts down, so one hit lowers it by 1 and a double hit would lower it by 2.
  EXPECT_EQ(ice.brokenTimes(), hitsAtFirst - 1);
}

TEST_F(Bombs, TwoLineBombsThatTouchBecomeOneCrossBombBetweenThem) {
  StartWeightless();
  const PropItem& merged = Lay(Bomb_line, 1, 3);
  Lay(Bomb_line, 2.09f, 3);
  Wait(0.4f);
  ASSERT_THAT(PropsOnBoard(), ElementsAre(Bomb_cross));
  // The middle between the two bombs is (1 + 2.09) / 2 = 1.545.
  EXPECT_LT(glm::distance(App::PropCtrl().propList()[0]->transform().position(), OnBoard(1.545f, 3)), 0.05f);

  // It comes out of its pool solid, heavy and at full size.
  Physics().setGravity({0, -20});
  // Both merged bombs went back to the pool, so two are drawn to be sure of getting the first
  // again, in whichever order they come. They lie 2 apart, too far to touch.
  ASSERT_THAT((std::array{&Lay(Bomb_line, -4, 3), &Lay(Bomb_line, -2, 3)}), testing::Contains(&merged));
  Wait(2);
  EXPECT_NEAR(merged.transform().position().y, OnBoard(0, 0.66f).y, 0.05f);
  ExpectBooksToAgree();
}

TEST_F(Bombs, NoOtherPairMergesAndNoneOnceTheOrdersAreComplete) {
  StartWeightless();
  Lay(Bomb_list, -4, 1), Lay(Bomb_list, -2.95f, 1);
  Lay(Bomb_line, 0, 1), Lay(Bomb_cross, 1.05f, 1);
  Wait(0.5f);
  // Two line bombs would merge at this distance while the switch is on, so the count of six
  // depends on it.
  App::PropCtrl().isEnableSynthesisBigBomb = false;
  Lay(Bomb_line, 0, 5), Lay(Bomb_line, 1.05f, 5);
  Wait(0.5f);
  EXPECT_THAT(PropsOnBoard(), SizeIs(6));
}

TEST_F(Bombs, ABombFiredWhileItSparklesHandsTheSparkleBack) {
  StartWeightless();
  PropItem& bomb = Lay(Bomb_line, 0, 2);
  const SceneObject& sparkle = *bomb.object().Find("Particle_SynthesisBomb");
  Fire(bomb);
  EXPECT_THAT(PropsOnBoard(), IsEmpty());
  // A pool's node bears the name of what it holds, so this parent shows that the sparkle is back
  // in its pool.
  EXPECT_EQ(sparkle.parent()->name(), "Particle_SynthesisBomb");
}

TEST_F(Bombs, TheThrownBombClearsACircleRoundAFruit) {
  StartWeightless();
  const FruitList left{LayFruit(kMelon, -4, 2), LayFruit(kMelon, -2, 2)};
  const FruitList right{LayFruit(kMelon, 2, 2), LayFruit(kMelon, 4, 2)};
  Press(Bomb_Circle);
  Wait(kLongestAction);
  EXPECT_EQ(CountOf(kMelon), 2);
  // The throw may pick either side. The fruits of a pair lie 2 apart and the pairs 4, so one pair
  // goes whole and the other stays whole.
  EXPECT_EQ(left[0] == nullptr, left[1] == nullptr);
  EXPECT_EQ(Score(), 670);
}

TEST_F(Bombs, AThrowStraightUpPeaksAndEndsBelowItsStart) {
  StartWeightless();
  SceneObject& thrown = SceneObject::Create("thrown");
  float endY = 0;
  thrown.Add<ParabolaBomb>().init({1, 0, 0}, 0, 10, 20, 7.5f,
                                  {kNoOwner, [&] { endY = thrown.transform().position().y; }});
  // Rising at 10 against a pull of 20, it peaks after 10 / 20 = 0.5 s at 100 / 40 = 2.5. The 10
  // down to -7.5 take one more second, so it ends at 1.5 s.
  Wait(0.5f);
  EXPECT_LT(glm::distance(thrown.transform().position(), Vec3{1, 2.5f, 0}), 0.01f);
  Wait(1.1f);
  // At the end it falls at 20 per second, about 0.33 a frame, which the tolerance has to cover.
  EXPECT_NEAR(endY, -7.5f, 0.4f);
  EXPECT_FALSE(thrown.activeSelf());
}

}  // namespace
