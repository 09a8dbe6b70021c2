/*
 * Pins down the pay rules of the local red-bag economy, which turn on how far the coin total lies
 * from the next limit, 3'000'000 in these cases. Tests move the total either through CoinsDirty(),
 * which takes a difference and refreshes the current configuration, or by writing the record
 * directly. The later tests cover the counters and the dated lists in that record, including what
 * a restart reads back.
 */
#include "engine/storage/Preferences.h"
#include "reward/economy/FRBDataManager.h"
#include "reward/economy/FRBManager.h"
#include "reward/events/RBEventManager.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace RBSDKWrapper;
using namespace testing;

namespace {

class LocalEconomy : public EngineTest {
 protected:
  void Register(TypeRegistry&) override { Economy().Init(); }

  static FRBManager& Economy() { return FRBManager::I(); }
  static FRBDataManager& Record() { return FRBDataManager::I(); }
};

TEST_F(LocalEconomy, TheStageFollowsTheDistanceToTheNextLimit) {
  // At 1'100'000 exactly 1'900'000 coins are missing, which still counts as the upper stage; one
  // coin more drops to 1'600'000. Reaching 3'000'000 starts over towards a further limit.
  const std::pair<int, int> cases[] = {{0, 1'900'000}, {1'100'000, 1'900'000}, {1'100'001, 1'600'000},
                                       {2'999'950, 0}, {3'000'000, 1'900'000}, {20'000'000, 1'900'000}};
  for (const auto& [total, stage] : cases) {
    // CoinsDirty adds, so the current total is subtracted to land on the wanted one.
    Economy().CoinsDirty(total - Economy().coinsTotal());
    EXPECT_EQ(Economy().configCur().coinsStage, stage) << total;
  }
}

TEST_F(LocalEconomy, CloseToALimitOnlyEveryEleventhVideoPays) {
  Economy().CoinsDirty(2'999'950);
  EXPECT_EQ(Economy().GetPassLvCoins(), 0);
  std::vector<int> paying;
  for (int video = 1; video <= 22; ++video) {
    if (Economy().GetPassLvAdCoins() > 0) paying.push_back(video);
    // Adding nothing keeps the distance at 50 coins through all 22 rounds.
    Economy().CoinsDirty(0);
  }
  EXPECT_THAT(paying, ElementsAre(11, 22));
}

TEST_F(LocalEconomy, PaidVideosLowerThePayWithinADecreasingStageOnly) {
  Economy().CoinsDirty(2'850'000);
  for (int i = 0; i < 3; ++i) Economy().CheckFRBDecrease();
  Economy().CoinsDirty(100);
  EXPECT_EQ(Economy().configCur().adCoinsBase, 12'000);
  // The total is now 2'920'100, which leaves 79'900 coins to the limit instead of about 150'000,
  // and the base falls from 12'000 to 3'200.
  Economy().CoinsDirty(70'000);
  EXPECT_EQ(Economy().configCur().adCoinsBase, 3'200);
}

TEST_F(LocalEconomy, AnExtraWithdrawalLiesTheFurtherBeyondTheLimitTheCloserThatIs) {
  // Seen from the limit of 3'000'000, the amounts lie 50'000 to 300'000 beyond it with everything
  // still to earn, but 2'200'000 to 2'600'000 beyond it when 50 coins are missing.
  const struct {
    int total, least, most;
  } cases[] = {{0, 3'050'000, 3'300'000}, {2'990'000, 4'200'000, 4'600'000}, {2'999'950, 5'200'000, 5'600'000}};
  for (const auto& [total, least, most] : cases) {
    Record().setCoinsTotal(total);
    const int coins = Economy().GetExtraWithdrawAmout();
    EXPECT_THAT(coins, AllOf(Ge(least), Lt(most))) << total;
    // A hundred coins make one cent, so the amount is always a whole number of cents.
    EXPECT_EQ(coins % 100, 0);
  }
}

TEST_F(LocalEconomy, TheTurntablePromisesCoinsTwiceAndOnlyFarFromALimit) {
  using enum FRBManager::E_TurntableTargetType;
  Record().setCoinsTotal(2'000'000);
  // This call must not use up one of the two promised coin targets, since the next two are still
  // expected to be coins.
  EXPECT_EQ(Economy().GetTurntableTargetType(), WithdrawChance);
  Record().setCoinsTotal(0);
  std::vector<FRBManager::E_TurntableTargetType> targets(40);
  for (auto& target : targets) target = Economy().GetTurntableTargetType();
  EXPECT_THAT(std::vector(targets.begin(), targets.begin() + 2), Each(Coin));
  EXPECT_THAT(std::vector(targets.begin() + 2, targets.end()), AllOf(Contains(Coin), Contains(WithdrawChance)));
}

TEST_F(LocalEconomy, ExtraWithdrawChancesComeEverMoreSlowly) {
  std::vector<int> earning;
  for (int games = 1; games <= 57; ++games) {
    if (FRBConfig::GetExtraWithdrawNeedGameTimes(games).reached) earning.push_back(games);
  }
  // The gap is 3 games up to game 15, 4 up to game 47 and 5 from there on.
  EXPECT_THAT(earning, ElementsAre(3, 6, 9, 12, 15, 19, 23, 27, 31, 35, 39, 43, 47, 52, 57));
  // The fields are games left, size of the gap and whether a chance is due: after 16 games the
  // next comes at 19, so 3 of 4 are left.
  EXPECT_EQ(FRBConfig::GetExtraWithdrawNeedGameTimes(16), (ExtraWithdrawProgress{3, 4, false}));
  EXPECT_EQ(FRBConfig::GetExtraWithdrawNeedGameTimes(53), (ExtraWithdrawProgress{4, 5, false}));
}

TEST_F(LocalEconomy, TheDailyTargetCountsOneLoginDay) {
  for (int i = 0; i < 90; ++i) Record().setRbGainNums(Record().rbGainNums() + 1);
  // The count stops at 80, and the ten writes beyond it do not add a second login day.
  EXPECT_EQ(Record().rbGainNums(), 80);
  Record().setRbGainNums(0);
  EXPECT_EQ(Record().rbGainNums(), 0);
  EXPECT_EQ(Record().loginDays(), 1);
}

TEST_F(LocalEconomy, CountsStoredAtTheEndsOfAnIntAreBroughtIntoRangeBeforeTheyAreCountedOn) {
  Prefs().SetString("FRBDataRBSDKWrapper.FRBData",
                    R"({"coinsTotal":-2147483648,"adNum_special":2147483647,"gamePlayTimes":-2147483648})");
  Restart();
  EXPECT_EQ(Economy().coinsTotal(), 0);
  EXPECT_EQ(Economy().configCur().coinsStage, 1'900'000);
  EXPECT_EQ(Economy().GetExtraWithdrawNeedGameTimes(), (ExtraWithdrawProgress{3, 3, true}));
  Record().setAdNum_special(Record().adNum_special() + 1);  // as a paid video does
  // The stored count was cut to 1'000'000'000 on loading; adding one to the largest int would have
  // overflowed.
  EXPECT_EQ(Record().adNum_special(), 1'000'000'001);
}

TEST_F(LocalEconomy, ChancesAndExtraWithdrawalsOutliveARestartUntilTheyRunOut) {
  const std::int64_t soon = Time().utcMillis() + 1000;
  const std::int64_t later = soon + 60'000;
  // The repeated time checks that duplicates collapse: one chance remains for it, and its
  // withdrawal stays at 700 rather than 1400.
  for (const std::int64_t time : {soon, later, later}) {
    Record().AddExtraWithdrawChance(time);
    Record().AddExtraWithdraw(time, 700);
  }
  Record().CheckSave();
  Restart();
  EXPECT_TRUE(Prefs().HasKey("FRBDataRBSDKWrapper.FRBData"));
  EXPECT_THAT(Record().extraWithdrawChanceList(), ElementsAre(soon, later));
  Record().AddExtraWithdraw(Time().utcMillis() + 500, 300);  // runs out before it is ever written

  int notices = 0;
  // Listening begins after the entries were added, so only their expiry is counted.
  RBEventManager::Listen(RBEvents::FRBExtraWithdrawChange_Dirty, Callback<>(kNoOwner, [&] { ++notices; }));
  Wait(2);
  EXPECT_THAT(Record().extraWithdrawChanceList(), ElementsAre(later));
  const FRBData::WithDrawList& extras = Record().extraWithdrawList();
  EXPECT_THAT(std::vector(extras.begin(), extras.end()), ElementsAre(std::pair(later, 700)));
  Record().extraWithdrawChanceList();
  // Entries of both lists ran out during the wait, yet they share one notice, and reading the list
  // again raises no other.
  EXPECT_EQ(notices, 1);
}

}  // namespace
