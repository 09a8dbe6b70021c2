/*
 * Plays the extra withdrawal chances, the turntable and its running lights through their windows,
 * and compares what the player sees with FRBDataManager's record and the sandbox ledger. A chance
 * is known by its end time: it is put straight into the record, shown as a row that counts down,
 * and used up by a spin. Panel and turntable share that record, so a panel that is already open
 * has to be told to refresh after a test changes it.
 */
#include <fmt/format.h>

#include <set>

#include "WithdrawTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Toggle.h"
#include "reward/economy/FRBDataManager.h"
#include "reward/events/RBEventManager.h"
#include "reward/extras/UIDotMove.h"
#include "reward/extras/UIFRBExtraGainRB.h"
#include "reward/extras/UIFRBTurntable.h"
#include "reward/extras/UIFRBWithdrawNotice.h"
#include "sandbox/Sandbox.h"

using namespace engine;
using namespace RBSDKWrapper;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

namespace {

class Extras : public WithdrawTest {
 protected:
  static FRBDataManager& Record() { return FRBDataManager::I(); }
  // The end time given back identifies the chance in extraWithdrawChanceList() later on.
  static std::int64_t AddChance(int millisLeft) {
    const std::int64_t end = Time().utcMillis() + millisLeft;
    Record().AddExtraWithdrawChance(end);
    return end;
  }
  void RefreshPanel() { RBEventManager::Dispatcher(RBEvents::FRB_Refresh); }

  /// Taps all the while, as an impatient player does. Gives the slot on which the light stopped.
  std::string Spin() {
    const Vec2 button = pointer.CenterOf(*Seen("UIFRBTurntable/btnClick"));
    const double start = Time().now();
    // The bound of 15 ends the loop even if the prize window does not open; the check behind it
    // wants the light to have run for more than 5.
    while (!IsOpen<UIFRBExtraGainRB>() && Time().now() < start + 15) {
      pointer.Tap(button);
      // Checked after every tap: the close button stays hidden until the prize window is open, so
      // the turntable cannot be left in mid-spin.
      EXPECT_EQ(Seen("UIFRBTurntable/btnClose") != nullptr, IsOpen<UIFRBExtraGainRB>());
    }
    EXPECT_GT(Time().now(), start + 5);
    Wait(kPopTime);
    return Seen("UIFRBTurntable/slots")->Get<ToggleGroup>()->current()->object().name();
  }
  void TakePrize() {
    Press("UIFRBExtraGainRB/btnContinue");
    Wait(kPopTime);
  }
};

TEST_F(Extras, AChanceCountsDownAndGoesWithItsLastSecond) {
  Open<UIRBWithdrawCash>(false);
  // 554'600 ms hold 554 whole seconds, 9 * 60 + 14, so the label reads 09:14 and the bar is filled
  // to 554 of 600.
  const std::int64_t later = AddChance(554'600);
  AddChance(2'500);
  RefreshPanel();
  EXPECT_EQ(TextOf("chances/bar/label"), "09:14");
  EXPECT_FLOAT_EQ(Seen("chances/bar/fill")->Get<Image>()->fillAmount(), 554 / 600.0f);

  const int& changes = Count(RBEvents::FRBExtraWithdrawChange_Dirty);
  // The chance of 2'500 ms holds two whole seconds, so its row is gone after 2.2 seconds, before
  // the end time itself is reached.
  Wait(2.2f);
  EXPECT_EQ(TextOf("chances/bar/label"), "09:11");
  EXPECT_EQ(Find("chances").childCount(), 1);
  EXPECT_THAT(Record().extraWithdrawChanceList(), ElementsAre(later));
  EXPECT_EQ(changes, 1);

  // The date jumps while the game is paused, so on its return the row has to notice that its end
  // has passed instead of counting down to it.
  runtime->setPaused(true);
  Time().SkipDate(600'000);
  runtime->setPaused(false);
  Step(2);
  EXPECT_FALSE(Seen("serverPanel/chances"));
}

TEST_F(Extras, RowsThatStartWithLessThanASecondEndAtOnce) {
  Open<UIRBWithdrawCash>(false);
  // 900 ms hold no whole second, which leaves the rows nothing to count; the chance and the
  // withdrawal that shares its end must both leave the record.
  Record().AddExtraWithdraw(AddChance(900), 10000);
  RefreshPanel();
  Step(2);
  EXPECT_FALSE(Seen("serverPanel/chances"));
  EXPECT_FALSE(Seen("serverPanel/extraWithdrawals"));
  EXPECT_THAT(Record().extraWithdrawChanceList(), IsEmpty());
  EXPECT_EQ(Record().extraWithdrawList().size(), 0);
}

TEST_F(Extras, AnAcceptedOfferIsListedButNeverWithdrawn) {
  Open<UIRBWithdrawCash>(false);
  Open<UIFRBWithdrawNotice>();
  Press("UIFRBWithdrawNotice/btnClose");
  Wait(1);
  EXPECT_FALSE(Seen("serverPanel/extraWithdrawals"));

  Open<UIFRBWithdrawNotice>();
  const std::string amount = TextOf("UIFRBWithdrawNotice/sum/number");
  Press("UIFRBWithdrawNotice/btnWithdraw");
  // Less than a second into ten minutes, 599 whole seconds are left, which reads 09:59.
  Wait(0.9f);
  EXPECT_EQ(TextOf("extraWithdrawals/words/number"), amount);
  EXPECT_EQ(TextOf("extraWithdrawals/bar/label"), "09:59");
  Press("extraWithdrawals/btnExtraWithdraw");
  EXPECT_EQ(TakeToast(), "余额不足，请多多赚钱");
}

TEST_F(Extras, TheNextChanceShowsItsProgressAndLeadsBackToTheGame) {
  Record().setGamePlayTimes(1);
  Open<UIRBWithdrawCash>(false);
  // One game of three is played: 3 - 1 = 2 are left, and the bar stands at a third.
  EXPECT_EQ(TextOf("next/words/number"), "2");
  EXPECT_FLOAT_EQ(Seen("next/bar/fill")->Get<Image>()->fillAmount(), 1 / 3.0f);
  const int& checks = Count(RBEvents::InstallAppCheck);
  Press("next/btnExtraWithdrawNext");
  EXPECT_FALSE(IsOpen<UIRBWithdrawCash>());
  EXPECT_EQ(checks, 1);
}

TEST_F(Extras, ClosingTheTurntableTakesTheLatestChanceForEachSpin) {
  const std::int64_t first = AddChance(500'000);
  AddChance(600'000);
  Open<UIRBWithdrawCash>(false);
  Press("chances/btnExtraWithdrawChance");
  Wait(kPopTime);
  Spin();
  TakePrize();
  EXPECT_EQ(TextOf("UIFRBTurntable/txtTurntableTimes"), "(<color=red>1次</color>)");
  Press("UIFRBTurntable/btnClose");
  Step(2);
  // The chance that ends first is left, so the spin has used up the later one.
  EXPECT_THAT(Record().extraWithdrawChanceList(), ElementsAre(first));
  EXPECT_EQ(Find("chances").childCount(), 1);
}

TEST_F(Extras, EachSpinStopsOnACoinSlotAndPaysOnceUntilNoneIsLeft) {
  constexpr int kSpins = 12;
  // Each end is a millisecond later than the one before, so that no two chances are the same.
  for (int spin = 0; spin < kSpins; ++spin) AddChance(600'000 + spin);
  Open<UIFRBTurntable>();
  std::set<std::string> stops;
  for (int spin = 0; spin < kSpins; ++spin) {
    const std::int64_t before = sandbox::ReadLedger().redPacketNumber;
    stops.insert(Spin());
    const int prize = static_cast<int>(sandbox::ReadLedger().redPacketNumber - before);
    // The number shown must equal what the ledger gained during this spin, so a second payment
    // would break the match.
    EXPECT_EQ(TextOf("UIFRBExtraGainRB/sum/number"), RBManager::SwitchCoinsToMoney(prize));
    TakePrize();
  }
  EXPECT_THAT(stops, testing::AllOf(SizeIs(testing::Gt(2)), Each(StartsWith("coin"))));
  Press("UIFRBTurntable/btnClick");
  EXPECT_EQ(TakeToast(), "抽奖次数不足，请多多游戏增加抽奖次数!");
}

TEST_F(Extras, TheLightsKeepToTheirBoxInEitherDirectionAndComeToRest) {
  for (const bool isClockwise : {true, false}) {
    SceneObject& ring = Build(fmt::format(
        R"(<object name="ring" include="withdraw/RunningLights"><UIDotMove isClockWise="{}"/></object>)", isClockwise));
    UIDotMove& lights = *ring.Get<UIDotMove>();
    lights.Run(5);
    Step(3);
    const Vec3 topMiddle = ring.Find("light4")->transform().localPosition();
    EXPECT_EQ(topMiddle.x > 0, isClockwise);
    Wait(4.5f);
    EXPECT_TRUE(lights.isRunning());
    Wait(3);
    EXPECT_FALSE(lights.isRunning());
    for (const SceneObject* light : ring.children()) {
      const Vec3 place = glm::abs(light->transform().localPosition());
      // On every edge of the box the larger coordinate is 445: (445, -120) lies on the right edge,
      // while a light that cut a corner would fall below.
      EXPECT_FLOAT_EQ(std::max(place.x, place.y), 445) << light->name();
    }
  }
}

TEST_F(Extras, LightsThatRunOutOfSpeedRaceAgainOnTheNextRun) {
  SceneObject& ring =
      Build(R"(<object name="ring" include="withdraw/RunningLights"><UIDotMove isRunToStandPos="false"/></object>)");
  UIDotMove& lights = *ring.Get<UIDotMove>();
  const SceneObject& light = *ring.Find("light4");
  // With isRunToStandPos off the lights need not return to their places; the second pass shows
  // that Run() gives them speed again.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    lights.Run(5);
    Step(1);
    EXPECT_TRUE(lights.isRunning());
    EXPECT_NE(light.transform().localPosition(), Vec3(0, 445, 0));
    Wait(6);
    EXPECT_FALSE(lights.isRunning());
  }
}

}  // namespace
