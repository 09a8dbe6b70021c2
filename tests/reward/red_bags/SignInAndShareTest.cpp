/*
 * Checks the daily sign-in, its milestones, the greeting at game start and the share window. The
 * sign-in tests share WatchTodaysVideos, which brings the window to the point where signing in is
 * allowed; the test then signs in and claims. Some tests change the data in FRBManagerServer
 * directly to reach states that ordinary play would take days to produce.
 */
#include <functional>

#include "RedBagTest.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/gains/UIFRBSupriceGain.h"
#include "reward/gains/UIRBGainRedBag.h"
#include "reward/share/UIRBShare.h"
#include "reward/sign_in/UICalendarRequest.h"
#include "reward/sign_in/UISignFRBServer.h"

using namespace engine;
using namespace RBSDKWrapper;
using namespace testing;

namespace {

// The helper needs a started game with the board free, and no video watched yet that day.
class SignIn : public RedBagTest {
 protected:
  /// Watches the two videos in the sign-in window, and leaves it before signing in.
  void WatchTodaysVideos() {
    PressAndWait("cash/btnSign");
    // Counts the videos still missing: 2 gives the text 0/2 and 1 gives 1/2. Pressing sign-in too
    // early must name the same number in its toast.
    for (const int missing : {2, 1}) {
      EXPECT_EQ(TextOf("txtSignToday"), fmt::format("(观看广告{}/2)", 2 - missing));
      Press("UISignFRBServer/btnSign");
      EXPECT_THAT(TextsOnScreen(), Contains(fmt::format("还需观看{}次广告才能签到", missing)));
      Press("UISignFRBServer/btnAd");
      // Two waits are needed. Before the video ends the gain window is not open either, so waiting
      // just for its absence would finish at once.
      bot.LeaveWindowsUntil("the gain", IsOpen<UIRBGainRedBag>);
      bot.LeaveWindowsUntil("its end", [] { return !IsOpen<UIRBGainRedBag>(); });
      // Lets the coins land before the next press.
      Wait(kFlightTime);
    }
  }
};
using Share = RedBagTest;

TEST_F(SignIn, TwoVideosAllowItAndItsMilestoneReachesTheBalance) {
  Start();
  WatchTodaysVideos();
  EXPECT_FALSE(Seen("list/btnGain"));
  PressAndWait("ready/btnSign");
  EXPECT_EQ(TextOf("txtSign"), "1");
  EXPECT_TRUE(Seen("signed"));
  EXPECT_FALSE(Seen("btnSign/redDot"));

  // Read after signing in, so that the difference holds the milestone alone: 20000 units, or
  // 2.00元.
  const std::int64_t before = sandbox::ReadLedger().redPacketNumber;
  PressAndWait("list/btnGain");
  bot.ReachBoard();
  Wait(kFlightTime);
  EXPECT_EQ(TextOf("balances/server/amount"), Yuan(before + 20000));
}

TEST_F(SignIn, AClaimedMilestoneIsNoVideosReward) {
  Start();
  WatchTodaysVideos();
  PressAndWait("ready/btnSign");
  // Sets the state the two videos may have changed back to None, so the claim is judged without
  // it.
  FRBManagerServer::I().rewardState = E_FRBServerState::None;
  const std::int64_t before = sandbox::ReadLedger().redPacketNumber;
  PressAndWait("list/btnGain");
  Wait(2);
  // The ledger and the change record both show the 20000, but the gain window belongs to videos
  // and must stay shut.
  EXPECT_FALSE(IsOpen<UIRBGainRedBag>());
  EXPECT_TRUE(IsOpen<UISignFRBServer>());
  EXPECT_EQ(sandbox::ReadLedger().redPacketNumber, before + 20000);
  ASSERT_TRUE(FRBManagerServer::I().coinChangeData);
  EXPECT_EQ(FRBManagerServer::I().coinChangeData->number, 20000);
}

TEST_F(SignIn, ItStandsWithoutMilestonesWithoutVideosAndWithoutData) {
  Start();
  Hub().adConfig.isShowFreeRBState = false;
  // A reference, so that clearing and resetting below act on the manager's own data and not on a
  // copy.
  auto& data = FRBManagerServer::I().signTaskData;
  data->listData.data.clear();
  Show<UISignFRBServer>();
  EXPECT_EQ(TextOf("txtSign"), "0");
  EXPECT_TRUE(Seen("needsVideosElsewhere"));
  EXPECT_FALSE(Seen("UISignFRBServer/btnAd"));
  PressAndWait("btnBack");

  // Goes further than the empty list above: the data is now absent altogether, and the window must
  // still open and close.
  data.reset();
  Show<UISignFRBServer>();
  EXPECT_FALSE(Seen("buttons/btnSwitch"));
  PressAndWait("btnBack");
}

TEST_F(SignIn, ANewPlayerGetsThePacketAndAReturningOneTheSignInButNeitherInWhiteMode) {
  // Enters the game without StartBoard, since the greetings appear on the way in and are what is
  // being looked at.
  const auto greetings = [this](std::string_view settings) {
    UseSettings(settings);
    Restart();
    EnterGame();
    Wait(5);
    return std::pair{IsOpen<UIFRBSupriceGain>(), IsOpen<UISignFRBServer>()};
  };
  EXPECT_EQ(greetings("{}"), std::pair(true, false));
  // The same settings give another result because the first call has already used up the player's
  // first visit.
  EXPECT_EQ(greetings("{}"), std::pair(false, true));
  EXPECT_EQ(greetings(kWhiteChannel), std::pair(false, false));
}

// The white-mode call in the test above comes from a returning player, so the new player needs a
// run of their own. The assertion on IsNew makes sure this is one.
TEST_F(SignIn, ANewPlayerInWhiteModeIsOfferedNoPacket) {
  UseSettings(kWhiteChannel);
  Restart();
  ASSERT_TRUE(Hub().IsNew());
  EnterGame();
  Wait(5);
  EXPECT_FALSE(IsOpen<UIFRBSupriceGain>());
}

// Opening a window twice must replace the first callback. Neither may be called while the window
// is open, and closing it calls the second one once.
TEST_F(SignIn, AWindowOpenedAgainAnswersOnlyItsLastOpener) {
  const struct {
    std::string_view window;
    std::function<void(Callback<>)> open;
    std::string_view close;
  } cases[] = {
      {"UISignFRBServer",
       [](Callback<> callback) { UIManager::Instance()->OpenWindow<UISignFRBServer>()->Open(std::move(callback)); },
       "btnBack"},
      {"UIFRBSupriceGain",
       [](Callback<> callback) {
         UIManager::Instance()->OpenWindow<UIFRBSupriceGain>()->Open(660000, std::move(callback));
       },
       "UIFRBSupriceGain/btnGain"},
  };
  Start();
  for (const auto& [window, open, close] : cases) {
    SCOPED_TRACE(window);
    std::vector<std::string> told;
    // Each callback keeps its own copy of the name but writes to the shared list, which must
    // outlive the press that closes the window.
    const auto opener = [&told](std::string name) {
      return Callback<>(kNoOwner, [&told, name] { told.push_back(name); });
    };
    open(opener("first"));
    open(opener("second"));
    Wait(3);
    EXPECT_THAT(told, IsEmpty());
    PressAndWait(close);
    EXPECT_THAT(told, ElementsAre("second"));
    Wait(kFlightTime);
  }
}

// With requests going nowhere, a claimed button never changes to done. The bot must still find its
// way out and not press claim buttons for ever.
TEST_F(SignIn, ThePlayerLeavesTheWindowWhenNoClaimIsEverAnswered) {
  Start();
  for (auto& milestone : FRBManagerServer::I().signTaskData->listData.data) {
    milestone.alreadyClockInDays = milestone.needClockInDays;
  }
  FRBManagerServer::I().isOpen = false;  // its requests go nowhere
  Show<UISignFRBServer>();
  // Proves that the trap is set: with fewer than two claim buttons the test would show little.
  ASSERT_GE(std::ranges::count_if(Single<World>().FindComponents<Button>(),
                                  [](const Button* button) { return button->object().name() == "btnGain"; }),
            2);
  bot.ReachBoard();
  EXPECT_FALSE(IsOpen<UISignFRBServer>());
}

TEST_F(SignIn, ConfirmingTheCalendarRequestAsksForThePermission) {
  Start();
  Show<UICalendarRequest>();
  PressAndWait("btnSure");
  EXPECT_THAT(TakeCalls("requestCalendarPermission"), SizeIs(1));
}

TEST_F(Share, ThePictureIsFetchedOnceAndSurvivesABrokenText) {
  Start();
  PressAndWait("cash/btnShare");
  EXPECT_THAT(TakeCalls("getZxingImage"), SizeIs(1));
  // The reference is used again after the window has been closed and reopened, so it depends on
  // the window's objects being kept.
  const Image& code = *Seen("code")->Get<Image>();
  const Sprite* picture = code.sprite();
  // A different sprite from the placeholder shows that the fetched picture has arrived.
  EXPECT_NE(picture, Sprite::Load("icons/avatar"));
  Press("btnWx");
  Press("UIRBShare/btnShare");
  // One share call for each button, in the order pressed, with 0 for btnWx and 1 for btnShare
  // among the arguments.
  EXPECT_THAT(TakeCalls("share"), ElementsAre(Contains(0), Contains(1)));
  PressAndWait("UIRBShare/btnClose");

  PressAndWait("cash/btnShare");
  EXPECT_THAT(TakeCalls("getZxingImage"), IsEmpty());
  // Text that cannot be turned into a picture must leave the current sprite in place.
  Seen("UIRBShare")->Get<UIRBShare>()->BaseToTexture("no picture");
  EXPECT_EQ(code.sprite(), picture);
}

}  // namespace
