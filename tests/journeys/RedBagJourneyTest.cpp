/*
 * Plays three levels in each payout mode and compares the balances on the HUD with the sandbox's
 * ledger. The fixture's PlayUntil wraps the bot: it stops at each payout window, takes the payout,
 * waits for the flight to land and compares before playing on. At the end the flags for windows
 * and requests must be back at rest, and a restart must bring back the same ledger and balances.
 */
#include "app_support/GameTest.h"
#include "game/App.h"
#include "game/level/GameData.h"
#include "reward/celebrations/UIFRBLuckTip.h"
#include "reward/controllers/RBCtrl.h"
#include "reward/dialogs/UIAlertOpen.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/gains/UIFRBSupriceGain.h"
#include "reward/gains/UIRBGainRedBag.h"
#include "sandbox/Sandbox.h"

namespace {

using namespace engine;
using namespace RBSDKWrapper;
using namespace testing;

constexpr int kLevelsPerMode = 3;
constexpr float kFlightTime = 3;

// The flags tell which of the two balances the settings should put on the HUD; neither means a
// game without cash.
struct Mode {
  const char* name;
  std::string_view settings;
  bool hasReal, hasServer;
};

// An hbModel of 0 brings both balances, 1 only the real one and -1 only the server's, each with
// isIBU on and off. White gets neither, through its channel.
constexpr Mode kModes[] = {
    {"BothWithIBU", R"({"sandbox": {"hbModel": 0, "isIBU": true}})", true, true},
    {"Both", R"({"sandbox": {"hbModel": 0, "isIBU": false}})", true, true},
    {"RealWithIBU", R"({"sandbox": {"hbModel": 1, "isIBU": true}})", true, false},
    {"Real", R"({"sandbox": {"hbModel": 1, "isIBU": false}})", true, false},
    {"ServerWithIBU", R"({"sandbox": {"hbModel": -1, "isIBU": true}})", false, true},
    {"Server", R"({"sandbox": {"hbModel": -1, "isIBU": false}})", false, true},
    {"White", R"({"sandbox": {"channel": "huawei", "isIBU": false}})", false, false},
};

// GoogleTest finds this by its name and uses it for the test names too, so each mode's name must
// be unique and made of letters, digits or underscores.
void PrintTo(const Mode& mode, std::ostream* out) { *out << mode.name; }

class RedBagJourney : public GameTest, public WithParamInterface<Mode> {
 protected:
  RedBagJourney() : GameTest(GetParam().settings) {}

  static bool HasCash() { return GetParam().hasReal || GetParam().hasServer; }

  static void ExpectBalance(std::string_view path, bool isShown, std::int64_t coins) {
    // Ten thousand coins make one yuan, and what is less than a cent is cut off: 12345 coins read
    // "1.23元".
    const std::string yuan = fmt::format("{}.{:02}元", coins / 10000, coins / 100 % 100);
    // A balance that is not shown reads as empty, so one that appears in the wrong mode fails as
    // well.
    EXPECT_EQ(Seen(path) ? TextOf(path) : "", isShown ? yuan : "") << path;
  }

  static void ExpectBalancesToMatchTheLedger() {
    const sandbox::Ledger ledger = sandbox::ReadLedger();
    ExpectBalance("balances/real/amount", GetParam().hasReal, ledger.coins);
    ExpectBalance("balances/server/amount", GetParam().hasServer, ledger.redPacketNumber);
  }

  /// Asked in every frame of play, so it also notes the luck tip.
  bool IsPaying() {
    // Once set the flag stays set, however briefly the tip was open.
    hasMetLuckTip |= IsOpen<UIFRBLuckTip>();
    return IsOpen<UIRBGainRedBag>() || IsOpen<UIFRBSupriceGain>();
  }

  /// Plays on to the goal, taking every payout on the way and checking where it lands.
  void PlayUntil(std::string_view what, const harness::Bot::Goal& goal) {
    const auto isDue = [&] { return IsPaying() || goal(); };
    // A payout comes before the goal: the loop ends only when no payout is open, even if the goal
    // has been reached meanwhile.
    for (bot.PlayUntil(what, isDue); IsPaying(); bot.PlayUntil(what, isDue)) {
      ++payouts;
      bot.LeaveWindowsUntil("the taking", [this] { return !IsPaying(); });
      Wait(kFlightTime);
      // Another payout may have opened during the flight, with its coins not yet on the HUD. The
      // comparison then waits for the next round.
      if (!IsPaying()) ExpectBalancesToMatchTheLedger();
    }
    if (!HasCash()) {
      // Without cash, no text on screen may speak of money, red bags, withdrawals, coins, draws or
      // signing in.
      EXPECT_THAT(TextsOnScreen(), Each(Not(ContainsRegex("元|红包|提现|金币|抽奖|签到"))));
    }
  }

  int payouts = 0;
  bool hasMetLuckTip = false;
};

TEST_P(RedBagJourney, ThreeLevelsPayWhatTheLedgerHolds) {
  Launch();
  for (int level = 1; level <= kLevelsPerMode; ++level) {
    SCOPED_TRACE(level);
    // Each level is played in two parts, up to the stars and then past their window, as payouts
    // can come in both.
    PlayUntil("the stars", [] { return Seen("UIPassLvPopUp/btnNext") != nullptr; });
    PlayUntil("the next level", [] { return !Seen("UIPassLvPopUp"); });
    EXPECT_EQ(App::GameData().lv(), level);
  }
  bot.ReachBoard();
  Wait(kFlightTime);
  ExpectBalancesToMatchTheLedger();
  // Cash modes must pay at least once a level on average, so 3 times or more; the other mode
  // never.
  EXPECT_THAT(payouts, HasCash() ? Matcher<int>(Ge(kLevelsPerMode)) : Eq(0));
  EXPECT_EQ(hasMetLuckTip, GetParam().hasServer);
  EXPECT_FALSE(RBCtrl::I()->passLvPopUpState || RBCtrl::I()->passLvPopUpRedBagState);
  EXPECT_FALSE(FRBManagerServer::I().IsRequestRedPacketReward());
  EXPECT_EQ(UIAlertOpen::mNavativeAdDialogNums(), 0);

  // Read before the restart, to show that starting again neither pays nor loses anything.
  const sandbox::Ledger ledger = sandbox::ReadLedger();
  Restart();
  Launch();
  bot.ReachBoard();
  EXPECT_EQ(sandbox::ReadLedger(), ledger);
  ExpectBalancesToMatchTheLedger();
}

INSTANTIATE_TEST_SUITE_P(EachMode, RedBagJourney, ValuesIn(kModes), PrintToStringParamName());

}  // namespace
