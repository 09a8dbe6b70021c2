/*
 * Earns money through videos and withdraws it, checking the same sums in the windows, on the HUD
 * and in the sandbox's ledger, along with the requests sent to the SDK. Earn and Watch press a
 * video button and give the coins paid; Withdraw presses a button that must lead to success and
 * keeps the running total. TakeRequests empties the list of calls, so the order of helpers and
 * checks matters. The last tests hold back the SDK's answer to see how a late success is told.
 */
#include <fmt/format.h>

#include "app_support/GameTest.h"
#include "engine/audio/Mixer.h"
#include "engine/java/Java.h"
#include "engine/scene/Scenes.h"
#include "reward/SlowWithdrawals.h"
#include "reward/economy/Money.h"
#include "reward/extras/UIFRBExtraGainRB.h"
#include "reward/hub/RBManager.h"
#include "reward/withdraw/UIRBWithdrawCashSuccAlert.h"
#include "reward/withdraw/UIRBWithdrawCashTip.h"
#include "sandbox/Sandbox.h"

namespace {

using namespace engine;
using namespace RBSDKWrapper;
using testing::ElementsAre;

// Counted in cents, so it reads 0.30元 and becomes coins through kCoinsPerCent.
constexpr int kFirstAmount = 30;
/// The sandbox's video, and the windows that follow it.
constexpr float kVideoTime = 4;

// Cuts off what is less than a cent. With 100 coins to a cent, 3056 coins read "0.30元".
std::string Yuan(std::int64_t coins) { return fmt::format("{}.{:02}元", coins / kCoinsPerYuan, coins / 100 % 100); }

class WithdrawJourney : public GameTest {
 protected:
  WithdrawJourney() : GameTest("{}") {}

  void Start() {
    Launch();
    bot.ReachBoard();
  }
  /// Leaves whatever lies over the control.
  void Uncover(std::string_view path) {
    // Being seen is not enough: the pointer must also reach the control, or a press would land on
    // the window above it.
    bot.LeaveWindowsUntil(path, [=] { return Seen(path) && ScriptedPointer::Reaches(*Seen(path)); });
  }

  /// Watches the video behind that button, and gives the coins that it paid; none for a video that the server pays in
  /// red packets.
  int Watch(std::string_view button) {
    // Drops older requests, so the caller's next TakeRequests shows this video alone.
    TakeRequests();
    Press(button);
    Wait(kVideoTime);
    const auto& change = RBManager::I().coinsChangeData;
    return change ? change->number : 0;
  }
  /// The same, and comes back to the button.
  int Earn(std::string_view button) {
    const int coins = Watch(button);
    Uncover(button);
    return coins;
  }

  /// The reports, videos and withdrawals that the SDK has been sent since last asked.
  static std::vector<std::string> TakeRequests() {
    std::vector<std::string> requests;
    for (const JavaCall& call : Single<Java>().calls().Take()) {
      const Json args = call.ToJson()["args"];
      // Some arguments are themselves JSON texts and need a second parse.
      const auto parsed = [&](int index) { return Json::parse(args[index].get<std::string>()); };
      if (call.method == "onTargetClicked") {
        // Turns a click report into a short text such as "click 0 withDraw_RB"; calls that match
        // no branch here are left out.
        const Json click = parsed(0);
        requests.push_back(fmt::format("click {} {}", click.value("type", ""), click.value("caseType", "")));
      } else if (call.method == "funReprt" && args[0] == "game_videoAd") {
        requests.push_back("report " + parsed(1)["type"].dump());
      } else if (call.method == "wxtx") {
        // The amount in cents comes first. The second number is 1 in the withdrawals from the real
        // balance and 2 in those from the server's.
        requests.push_back(fmt::format("wxtx {} {}", args[0].dump(), args[1].dump()));
      } else if (call.method == "playRewardedVideo" || call.method == "txAll") {
        requests.push_back(call.method);
      }
    }
    return requests;
  }

  // Withdraws that many cents and returns to the window behind the alert. The requests are emptied
  // only at the start, so the caller can check those of this withdrawal afterwards.
  void Withdraw(std::string_view button, std::int64_t cents) {
    TakeRequests();
    Press(button);
    Wait(kVideoTime);
    EXPECT_EQ(TextOf("UIRBWithdrawCashSuccAlert/txtDesc"), "提现" + Yuan(cents * kCoinsPerCent) + "成功!");
    PressAndWait("UIRBWithdrawCashSuccAlert/btnBack");
    // Also adds to the running total inside the check, which later sums depend on.
    EXPECT_EQ(sandbox::ReadLedger().withdrawnCents, withdrawn += cents);
  }

  void ScrollToTheEnd() {
    // Scrolls with the pointer in the middle of the screen, so the list has to lie there.
    pointer.Scroll(Screen().size() / 2.0f, -20);
    Wait(1);
  }

  // The cents withdrawn so far in this test, to be compared with the ledger's own total.
  std::int64_t withdrawn = 0;
};

TEST_F(WithdrawJourney, APlayerEarnsTheFirstAmountWithdrawsItAndFindsItInTheRecords) {
  Start();
  PressAndWait("real/btnWithdraw");
  // Starts from the balance that play has already brought, and grows with each video. It is kept
  // apart from the game's own count, so that the two can be compared.
  int earned = RBManager::I().coins();
  earned += Earn("itemPanel/btnAd");
  EXPECT_THAT(TakeRequests(), ElementsAre("report 2", "playRewardedVideo", "click 0 withDraw_RB"));

  Restart();
  Start();
  PressAndWait("real/btnWithdraw");
  // The coins from before the restart must have been saved.
  EXPECT_EQ(RBManager::I().coins(), earned);
  PressAndWait("itemPanel/btnWithdrawCash");
  // The balance is still below 0.30元, so the press opens a tip instead of withdrawing.
  EXPECT_EQ(TextOf("UIRBWithdrawCashTip/txtDesc"), "您的账户余额不足0.30元\n点击下方按钮获取更多现金吧");
  while (earned < kFirstAmount * kCoinsPerCent) {
    earned += Watch("UIRBWithdrawCashTip/btnAd");
    ASSERT_THAT(TakeRequests(), ElementsAre("report 2", "playRewardedVideo", "click 0 withdraw_CashTip"));
    // The video that completes the amount brings up another window, so the control to wait for
    // changes with the sum: the video button below 30 cents, the confirmation from there on.
    Uncover(earned < kFirstAmount * kCoinsPerCent ? "UIRBWithdrawCashTip/btnAd" : "UIRBFirstWithdrawTip/btnSure");
  }
  PressAndWait("UIRBFirstWithdrawTip/btnSure");
  EXPECT_FALSE(IsOpen<UIRBWithdrawCashTip>());
  Withdraw("itemPanel/btnWithdrawCash", kFirstAmount);
  // The withdrawal plays a video of its own, and the request for 30 cents goes out only after it.
  EXPECT_THAT(TakeRequests(), ElementsAre("click 1 withdraw", "report 8", "playRewardedVideo", "wxtx 30 1"));

  // Opens the tip again for the next amount. Its button plays videos as long as it reads "直接领现金";
  // after that the same button withdraws.
  PressAndWait("itemPanel/btnWithdrawCash");
  while (TextOf("UIRBWithdrawCashTip/btnAd") == "直接领现金") earned += Earn("UIRBWithdrawCashTip/btnAd");
  Withdraw("UIRBWithdrawCashTip/btnAd", 50);
  EXPECT_THAT(TakeRequests(), ElementsAre("report -1", "playRewardedVideo", "wxtx 50 1"));
  EXPECT_FALSE(IsOpen<UIRBWithdrawCashTip>());
  // The total is 30 + 50 = 80 cents by now, and the rest of the earnings must still be there.
  const std::int64_t left = earned - withdrawn * kCoinsPerCent;
  Uncover("UIRBWithdrawCash/btnClose");  // so many videos may have brought an install offer
  PressAndWait("UIRBWithdrawCash/btnClose");
  EXPECT_EQ(TextOf("real/amount"), Yuan(left));

  Restart();
  Start();
  EXPECT_EQ(RBManager::I().coins(), left);
  PressAndWait("real/btnWithdraw");
  // Both amounts are spent, and the panel puts the player off until tomorrow.
  EXPECT_EQ(TextOf("itemPanel/txtLeftTip"), "明日再来");
  PressAndWait("btnRecord");
  EXPECT_THAT(TextsOnScreen(), testing::IsSupersetOf({"+0.30元", "+0.50元"}));
}

TEST_F(WithdrawJourney, TheLevelRatePanelWithdrawsTheWholeBalance) {
  // Brings up ratePanel instead of itemPanel, so it is set before the withdrawal window opens.
  RBManager::I().isOwnWithdrawItems = false;
  Start();
  PressAndWait("real/btnWithdraw");
  int earned = RBManager::I().coins();
  while (earned < kFirstAmount * kCoinsPerCent) {
    earned += Earn("ratePanel/btnAd");
    ASSERT_THAT(TakeRequests(), ElementsAre("playRewardedVideo", "click 0 withDraw_FRB"));
  }
  // The division drops the part of a cent: at 100 coins to a cent, 3456 coins pay 34 cents and
  // leave 56, the remainder checked below.
  Withdraw("ratePanel/btnWithdrawCash", earned / kCoinsPerCent);
  // The whole balance goes out as txAll rather than as a wxtx with an amount.
  EXPECT_THAT(TakeRequests(), ElementsAre("report -1", "playRewardedVideo", "txAll"));
  EXPECT_EQ(RBManager::I().coins(), earned % kCoinsPerCent);
}

TEST_F(WithdrawJourney, WithoutRealRedBagsTheSpecialEntryPaysOnceAfterThreeVideos) {
  UseSettings(R"({"sandbox": {"hbModel": -1}})");
  Restart();
  Start();
  PressAndWait("server/btnWithdraw");
  EXPECT_FALSE(Seen("itemPanel"));
  EXPECT_EQ(TextOf("serverPanel/txtValue"), "0.30元");
  // Counts 3, 2, 1: a press on the withdraw button only names the videos still missing, and each
  // video lowers the number by one.
  for (int missing = 3; missing > 0; --missing) {
    TakeRequests();
    Press("serverPanel/btnWithdrawCash");
    EXPECT_THAT(TextsOnScreen(), testing::Contains(fmt::format("再观看{}次红包广告即可提现", missing)));
    Press("serverPanel/btnAd");
    Wait(kVideoTime);
    Uncover("serverPanel/btnAd");
    EXPECT_THAT(TakeRequests(), ElementsAre("report 1", "playRewardedVideo", "click 0 withDraw_FRB"));
  }

  // Taken before the withdrawal, because the ledger is reduced by it.
  const std::int64_t left = sandbox::ReadLedger().redPacketNumber - kFirstAmount * kCoinsPerCent;
  Withdraw("serverPanel/btnWithdrawCash", kFirstAmount);
  EXPECT_THAT(TakeRequests(), ElementsAre("report 7", "playRewardedVideo", "wxtx 30 2"));
  // The entry of 0.30元 pays only once, and the next one takes its place.
  EXPECT_EQ(TextOf("serverPanel/txtValue"), "100元");
  EXPECT_EQ(TextOf("serverPanel/rnBalance"), Yuan(left));
  PressAndWait("UIRBWithdrawCash/btnClose");
  EXPECT_EQ(TextOf("server/amount"), Yuan(left));
}

TEST_F(WithdrawJourney, ThreeLevelsEarnAChanceThatCountsDownAndIsSpentOnTheTurntable) {
  Start();
  for (int level = 0; level < 3; ++level) bot.PassLevel();
  bot.ReachBoard();
  PressAndWait("server/btnWithdraw");
  ScrollToTheEnd();
  const std::string timeLeft = TextOf("chances/bar");
  Wait(1);
  // Texts are compared character by character, which follows the time only while both have the
  // same layout and length.
  EXPECT_LT(TextOf("chances/bar"), timeLeft);
  PressAndWait("UIRBWithdrawCash/btnClose");

  PressAndWait("trsExtraBtn");
  // Read before the turn, so the difference is exactly the prize.
  const std::int64_t before = sandbox::ReadLedger().redPacketNumber;
  Press("UIFRBTurntable/btnClick");
  bot.LeaveWindowsUntil("the prize", IsOpen<UIFRBExtraGainRB>);
  Wait(kPopTime);
  const std::int64_t after = sandbox::ReadLedger().redPacketNumber;
  EXPECT_GT(after, before);
  // The window shows the number without its unit, which is added for the comparison.
  EXPECT_EQ(TextOf("UIFRBExtraGainRB/number") + "元", Yuan(after - before));
  PressAndWait("UIFRBExtraGainRB/btnContinue");
  PressAndWait("UIFRBTurntable/btnClose");
  Wait(2);
  // Closing the turntable leads back to the withdrawal window, where the spent chance must be
  // gone.
  EXPECT_FALSE(Seen("chances"));
  EXPECT_EQ(TextOf("serverPanel/rnBalance"), Yuan(after));
  PressAndWait("UIRBWithdrawCash/btnClose");
  EXPECT_FALSE(Seen("trsExtraBtn/badge"));
}

using SlowWithdrawJourney = AnsweringWithdrawalsSlowly<WithdrawJourney>;

/// Whether the answer comes while the loading screen asks for the login again, or once the player is back on the board.
class AnsweredAfterANewLogin : public SlowWithdrawJourney, public testing::WithParamInterface<bool> {};

TEST_P(AnsweredAfterANewLogin, TheSuccessIsToldOnceOnTheBoard) {
  const bool isOnTheLoadingScreen = GetParam();
  // Taking the sounds empties them, so each call counts only the successes told since the last
  // one.
  const auto timesTold = [] { return std::ranges::count(Audio().TakePlayed(), "withdrawSucc"); };
  Start();
  PressAndWait("real/btnWithdraw");
  while (RBManager::I().coins() < kFirstAmount * kCoinsPerCent) Earn("itemPanel/btnAd");
  Uncover("itemPanel/btnWithdrawCash");
  Press("itemPanel/btnWithdrawCash");
  Wait(kVideoTime);
  // The request has been sent, but its answer is held back until LetThrough.
  ASSERT_THAT(TakeRequests(), testing::Contains("wxtx 30 1"));
  // Drops the sounds so far, so that the count starts at zero.
  Audio().TakePlayed();

  sandbox::Push("com.rumo.ILoginCallBack", "onReLogin", Json::array({"请重新登录"}));
  bot.LeaveWindowsUntil("the loading screen", [] { return Single<Scenes>().currentName() == "Loading"; });
  if (isOnTheLoadingScreen) {
    // The answer arrives with no board to tell it on, so it has to be kept and told later.
    sdk->LetThrough(0);
    Wait(kPopTime);
    EXPECT_EQ(timesTold(), 0) << "told on the loading screen";
  }
  // The player leaves the alert behind, as every window on the way to the board.
  bot.ReachBoard();
  if (!isOnTheLoadingScreen) {
    // If the game had stopped waiting, the case would be a different one, so the test ends here.
    ASSERT_TRUE(RBManager::I().isWithdrawing()) << "given up on before its answer";
    sdk->LetThrough(0);
    Wait(kPopTime);
    EXPECT_EQ(TextOf("UIRBWithdrawCashSuccAlert/txtDesc"), "提现0.30元成功!");
  }
  // In both cases the success is told once, neither lost nor repeated when the board comes back.
  EXPECT_EQ(timesTold(), 1);
  EXPECT_EQ(TextOf("real/amount"), Yuan(sandbox::ReadLedger().coins)) << "the HUD";
}

INSTANTIATE_TEST_SUITE_P(Withdrawing, AnsweredAfterANewLogin, testing::Bool(),
                         [](const auto& info) { return info.param ? "OnTheLoadingScreen" : "OnTheBoard"; });

TEST_F(SlowWithdrawJourney, TheSpecialEntryGivenUpOnIsShownSpentAndItsLateSuccessIsTold) {
  UseSettings(R"({"sandbox": {"hbModel": -1}})");
  Restart();
  Start();
  PressAndWait("server/btnWithdraw");
  // Three videos unlock the special entry, as the withdraw button refuses before that.
  for (int video = 0; video < 3; ++video) Earn("serverPanel/btnAd");
  Press("serverPanel/btnWithdrawCash");
  Wait(kVideoTime);
  ASSERT_THAT(TakeRequests(), testing::Contains("wxtx 30 2"));
  // Compares the window and the HUD with the ledger as it is at that moment, and makes sure that
  // the spent entry is no longer offered.
  const auto expectTheAccount = [](std::string_view when) {
    SCOPED_TRACE(when);
    const std::string left = Yuan(sandbox::ReadLedger().redPacketNumber);
    EXPECT_EQ(TextOf("serverPanel/rnBalance"), left) << "the window";
    EXPECT_EQ(TextOf("server/amount"), left) << "the HUD";
    EXPECT_NE(TextOf("serverPanel/txtValue"), "0.30元") << "the spent entry is still listed";
  };

  // Long enough for the game to stop waiting for the answer, which the next line requires.
  Wait(30);
  ASSERT_FALSE(RBManager::I().isWithdrawing());
  Wait(1);
  expectTheAccount("given up on");
  // Giving up is not a success, so no alert may claim one.
  EXPECT_FALSE(IsOpen<UIRBWithdrawCashSuccAlert>());

  // The answer comes after the game has given up, and the player must still hear of it.
  sdk->LetThrough(0);
  Wait(kPopTime);
  EXPECT_EQ(TextOf("UIRBWithdrawCashSuccAlert/txtDesc"), "提现0.30元成功!");
  PressAndWait("UIRBWithdrawCashSuccAlert/btnBack");
  // The late answer must not bring the entry back or leave a balance out of step.
  expectTheAccount("answered late");
}

}  // namespace
