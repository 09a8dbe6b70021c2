/*
 * Tests the kit's random helpers for repeatable seeds, fair shares and answers to odd input.
 * Fairness is measured by counting 6000 draws and comparing them with the expected share. The
 * fixture's restart puts the generators back to their start, which lets a test compare the same
 * draw twice.
 */
#include <numeric>

#include "foundation/FoundationTest.h"
#include "foundation/random/MyRandom.h"

using namespace engine;
using namespace testing;
using DaxUtils::MyRandom;

namespace {

class Chance : public FoundationTest {
 protected:
  /// How often each outcome comes up in 6000 draws.
  template <class Draw>
  static auto Tally(Draw draw) {
    std::map<decltype(draw()), double> counts;
    for (int i = 0; i < 6000; ++i) ++counts[draw()];
    return counts;
  }
  // For an even split of 6000 draws the standard deviation is about 39, so 150 leaves nearly four
  // of them as room.
  static auto About(double count) { return DoubleNear(count, 150); }

  const std::vector<char> abc{'a', 'b', 'c'};
};

TEST_F(Chance, ASeedRepeatsItsDrawsOnAnyDay) {
  const std::string first = MyRandom::String(20);
  // Another start time must not change the draws, so the default seed cannot come from the clock.
  config.startUtcMillis = 1'767'600'000'000;
  Restart();
  EXPECT_EQ(MyRandom::String(20), first);
  MyRandom::SetSeed(7);
  const std::string seeded = MyRandom::String(20);
  // The letter O is left out in both cases.
  EXPECT_THAT(seeded, AllOf(Ne(first), MatchesRegex("[0-9a-np-zA-NP-Z]{20}")));
  MyRandom::SetSeed(7);
  EXPECT_EQ(MyRandom::String(20), seeded);
}

TEST_F(Chance, TheFirstUseOfTheKitsGeneratorLeavesTheRulesChanceAlone) {
  const auto rulesDraw = [] { return Random().Int(0, 1000000); };
  const int untouched = rulesDraw();
  Restart();
  MyRandom::Range(0, 9);
  EXPECT_EQ(rulesDraw(), untouched);
}

TEST_F(Chance, RangesWeightsAndShufflesAreFair) {
  EXPECT_THAT(Tally([] { return MyRandom::Range(0, 2); }), ElementsAre(Pair(0, About(3000)), Pair(1, About(3000))));
  EXPECT_THAT(Tally([] {
                // The count of 3 cuts off the weight of 50. Of the remaining total of 3, index 0
                // has 1 and index 2 has 2, hence 2000 and 4000 draws.
                return MyRandom::WeightIndex({1, 0, 2, 50}, 3);
              }),
              ElementsAre(Pair(0, About(2000)), Pair(2, About(4000))));
  EXPECT_THAT(Tally([] {
                // The negative weight lowers the total: 2 - 1 + 3 = 4. Index 0 takes 2 of it and
                // index 2 the other 2, hence equal shares.
                return MyRandom::WeightIndex({2, -1, 3});
              }),
              ElementsAre(Pair(0, About(3000)), Pair(2, About(3000))));
  EXPECT_THAT(Tally([this] { return MyRandom::Shuffle(abc); }), AllOf(SizeIs(6), Each(Pair(_, About(1000)))));
}

TEST_F(Chance, EmptyAndWeightlessListsHaveQuietAnswers) {
  EXPECT_EQ(MyRandom::Range(5, 5), 5);
  EXPECT_EQ(MyRandom::WeightIndex({}), -1);
  EXPECT_EQ(MyRandom::WeightIndex({0, 0}), -1);
  EXPECT_EQ(MyRandom::List(std::vector<int*>{}), nullptr);
  EXPECT_EQ(MyRandom::ListWeight(abc, {0, 0, 0}), 'c');
  EXPECT_THAT(MyRandom::ListMult(abc, 5), UnorderedElementsAreArray(abc));
  // The missing weights count as nothing. Once `a` is drawn no weight is left, and the last
  // remaining entry is taken, first `c` and then `b`.
  EXPECT_THAT(MyRandom::ListMultWeight(abc, {1}, 3), ElementsAre('a', 'c', 'b'));
}

TEST_F(Chance, AskingForMoreIdsThanExistGivesThemAll) {
  // The upper bound is excluded and 0 is not given out as an id, so 0 to 4 holds just 1, 2 and 3.
  EXPECT_THAT(MyRandom::GetNoRepeatIdList(3, 0, 4), UnorderedElementsAre(1, 2, 3));
  EXPECT_THAT(TakeLog(), IsEmpty());
  EXPECT_THAT(MyRandom::GetNoRepeatIdList(9, -1, 3), UnorderedElementsAre(-1, 1, 2));
  EXPECT_THAT(MyRandom::GetNoRepeatIdList(1, 4, 2), IsEmpty());
  EXPECT_THAT(TakeLog(), SizeIs(2));
}

TEST_F(Chance, SplitsAddUpAndRingPointsLieOnTheirPlane) {
  for (int pieces = 0; pieces < 8; ++pieces) {
    const std::vector<int> whole = MyRandom::SplitInt(100, pieces);
    // Zero pieces still give one, which holds the whole amount.
    EXPECT_THAT(whole, AllOf(SizeIs(std::max(pieces, 1)), Each(Ge(0))));
    EXPECT_EQ(std::reduce(whole.begin(), whole.end()), 100);
    const std::vector<float> real = MyRandom::SplitFloat(10, pieces);
    EXPECT_NEAR(std::reduce(real.begin(), real.end()), 10, 1e-4);
  }
  const Vec3 onGround = MyRandom::Circle3D(2, 2, {0, -1, 0});
  EXPECT_EQ(onGround.y, 0);
  EXPECT_NEAR(glm::length(onGround), 2, 1e-5);
  EXPECT_EQ(MyRandom::Circle3D(2, 2, {0, 0, 1}).z, 0);
}

}  // namespace
