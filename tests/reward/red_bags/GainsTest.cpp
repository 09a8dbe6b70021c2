/*
 * Drives the red-bag reward windows through the simulated SDK and checks what the player sees
 * against the sandbox ledger. Most tests call Start, trigger a video through the hub or announce a
 * payout by event, let the animations run, then compare window texts and balances with ledger
 * readings taken before and after. The game, the ledger and the open windows are shared state, so
 * a loop either starts the game again or waits and closes windows before its next case. Amounts
 * are whole units, 10000 to the yuan, and flights are judged by the emitters under the
 * controller's effect root.
 */
#include <functional>
#include <set>

#include "RedBagTest.h"
#include "engine/audio/Mixer.h"
#include "engine/java/Java.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/effects/FlyEmitter.h"
#include "reward/celebrations/CelebrationPopUp.h"
#include "reward/celebrations/UIFRBContinuePlay.h"
#include "reward/celebrations/UIRBSavingPot.h"
#include "reward/celebrations/UIUserLvUp.h"
#include "reward/controllers/FRBCtrl.h"
#include "reward/economy/FRBDataManager.h"
#include "reward/economy/FRBManager.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/events/RBEventManager.h"
#include "reward/extras/UIFRBExtraGainRB.h"
#include "reward/gains/UIFRBGainRB.h"
#include "reward/gains/UIFRBSupriceGain.h"
#include "reward/gains/UIRBGainRedBag.h"
#include "reward/hub/E_RBAudioType.h"
#include "reward/hub/RBAdType.h"
#include "reward/login/LoginAlerts.h"
#include "reward/offers/UIFRBPassLv.h"
#include "reward/offers/UIRBGameRedBag.h"
#include "reward/sign_in/UISignFRBServer.h"
#include "reward/withdraw/UIRBWithdrawCash.h"

using namespace engine;
using namespace RBSDKWrapper;
using namespace testing;

namespace {

// The helpers leave the gain window open, so a test must press btnGain itself before it expects a
// fresh showing.
class Gains : public RedBagTest {
 protected:
  void Watch(int kind) {
    Hub().ShowRBVideo(RBAdType::RedBag_Game, kind, true, 0);
    AwaitGain();
  }

  /// Until the amounts have stopped rolling. A level-up may come with the video.
  void AwaitGain() {
    // 4.5 + 2 = 6.5 seconds. Reading the amounts earlier could catch them in mid-roll, where they
    // match no ledger figure.
    Wait(kVideoTime + 2);
    // The level-up window is optional here, so it is closed if present and never asserted. The
    // path names the window because other windows have a btnClose too.
    if (IsOpen<UIUserLvUp>()) PressAndWait("UIUserLvUp/btnClose");
  }

  /// Announces a real payout as the hub does.
  void Pay(int coins, int total) {
    // emplace builds a new value in place of the last one, so nothing of an earlier payout remains
    // in the fields not set below. The data must be complete before the event goes out, since the
    // event itself carries no amounts.
    Hub().coinsChangeData.emplace();
    Hub().coinsChangeData->number = coins;
    Hub().coinsChangeData->totalNumber = total;
    RBEventManager::Dispatcher(RBEvents::ADRBSucc);
    Wait(3);
  }
};

// The ledger is credited when the video ends, but the HUD keeps the old figure until btnGain sends
// the coins flying. Balances are therefore compared with `before` while the window is open and
// with the doubled sum after the flight.
TEST_F(Gains, BothPayoutsAreGatheredDoubledAndFlownToTheirBalances) {
  Start();
  const sandbox::Ledger before = sandbox::ReadLedger();
  Watch(VideoKind::kHybrid);
  const sandbox::Ledger paid = sandbox::ReadLedger();
  // The sandbox decides how much a video pays, so the expected amounts are taken as ledger
  // differences and not written as constants.
  const std::int64_t coins = paid.coins - before.coins, packets = paid.redPacketNumber - before.redPacketNumber;
  EXPECT_EQ(TextOf("trsGain/amount"), Yuan(coins));
  EXPECT_EQ(TextOf("trsFGain/amount"), Yuan(packets));

  Press("UIRBGainRedBag/btnAd");
  AwaitGain();
  EXPECT_EQ(TextOf("trsGain/amount"), Yuan(2 * coins));
  EXPECT_EQ(TextOf("trsFGain/amount"), Yuan(2 * packets));
  EXPECT_FALSE(Seen("UIRBGainRedBag/btnAd"));
  // Still the figure from before the first video, although two payouts are already in the ledger.
  EXPECT_EQ(TextOf("balances/real/amount"), Yuan(before.coins));

  Press("btnGain");
  Wait(kFlightTime);
  // `paid` already holds the first payout, so one more `coins` makes the doubled total: with 500
  // before and 300 a video, 800 + 300 = 1100.
  EXPECT_EQ(TextOf("balances/real/amount"), Yuan(paid.coins + coins));
  EXPECT_EQ(TextOf("balances/server/amount"), Yuan(paid.redPacketNumber + packets));
}

TEST_F(Gains, AShowingStartsAfreshWithOnlyThePartThatWasPaid) {
  Start();
  Watch(VideoKind::kCoins);
  EXPECT_FALSE(Seen("trsFGain"));
  // The first showing has to be closed completely, because a payout that reaches a window still
  // open is added to it.
  PressAndWait("btnGain");

  // Read after the first video, so that the difference covers the second one alone.
  const std::int64_t before = sandbox::ReadLedger().redPacketNumber;
  Watch(VideoKind::kRedPacket);
  EXPECT_FALSE(Seen("trsGain"));
  EXPECT_EQ(TextOf("trsFGain/amount"), Yuan(sandbox::ReadLedger().redPacketNumber - before));
}

// Press returns without waiting for the window to close, which puts the second payout inside the
// closing animation. Merging the two would show 3100 units as 0.31元, and losing the second would
// leave no window at all.
TEST_F(Gains, APayoutDuringThePopOutIsShownOnItsOwn) {
  Start();
  Pay(3000, 2999);
  // Literals are used because the window's rounding differs from Yuan, which cuts off.
  EXPECT_EQ(TextOf("trsGain/amount"), "0.30元");
  Press("btnGain");
  Pay(100, 2999);
  ASSERT_TRUE(IsOpen<UIRBGainRedBag>());
  EXPECT_EQ(TextOf("trsGain/amount"), "0.01元");
  PressAndWait("btnGain");
  EXPECT_FALSE(IsOpen<UIRBGainRedBag>());
}

// The total passed to Pay decides the celebration: 2999 brings no tag, 6455 brings it, and 6555
// afterwards brings no second tip.
TEST_F(Gains, TheFirstWithdrawalIsCelebratedOnce) {
  Start();
  Pay(7, 2999);
  // 7 units are 0.0007 yuan, yet the window shows 0.01元 and not zero. Yuan(7) would give 0.00元.
  EXPECT_EQ(TextOf("trsGain/amount"), "0.01元");
  EXPECT_FALSE(Seen("withdrawTag"));
  PressAndWait("btnGain");
  EXPECT_FALSE(IsOpen<UIRBFirstWithdrawTip>());

  Pay(3456, 6455);
  // 3456 units are 0.3456 yuan, which the window rounds to 0.35. Yuan would cut it to 0.34.
  EXPECT_EQ(TextOf("trsGain/amount"), "0.35元");
  EXPECT_TRUE(Seen("withdrawTag"));
  PressAndWait("btnGain");
  // The confirm button comes with a delay, so its absence is checked first and the press follows
  // 1.2 seconds later.
  EXPECT_FALSE(Seen("btnSure"));
  Wait(1.2f);
  PressAndWait("btnSure");
  EXPECT_TRUE(IsOpen<UIRBWithdrawCash>());

  Pay(100, 6555);
  PressAndWait("btnGain");
  EXPECT_FALSE(IsOpen<UIRBFirstWithdrawTip>());
}

TEST_F(Gains, WithoutRealRedBagsTheOtherControllerPaysVideosAndRaisesAlerts) {
  Start(R"({"hbModel": -1})");
  EXPECT_FALSE(Seen("balances/real"));
  const std::int64_t before = sandbox::ReadLedger().redPacketNumber;
  // A video for a prop must leave the red packets untouched, so `before` stays valid as the base
  // for the two videos below.
  Hub().ShowVideo(RBAdType::BuyProp, false, false, -1, false);
  AwaitGain();
  EXPECT_EQ(sandbox::ReadLedger().redPacketNumber, before);

  // btnGain is not pressed between the two videos, so the window gathers both. The amount is
  // compared with the whole difference since `before`, not with the last payout.
  Watch(VideoKind::kRedPacket);
  Watch(VideoKind::kRedPacket);
  EXPECT_GT(sandbox::ReadLedger().redPacketNumber, before);
  EXPECT_EQ(TextOf("trsFGain/amount"), Yuan(sandbox::ReadLedger().redPacketNumber - before));

  // Imitates a callback from the Java side; the text is what that side would send with it.
  sandbox::Push("com.rumo.ILoginCallBack", "onReLogin", Json::array({"请重新登录"}));
  Step(2);
  EXPECT_TRUE(IsOpen<UIReloginAlert>());
}

// Two controllers can pay a video, and the switches that choose between them change during play.
// Each case plays three videos, so a payment that is doubled or dropped on a later video is
// noticed as well.
TEST_F(Gains, AVideoIsPaidOnceByTheControllerThatListensWhateverTheSwitchesSayInPlay) {
  const struct {
    std::string_view name, sandbox;
    bool isTestData, isTofAtStart;
  } cases[] = {
      {"the SDK's switch turns real red bags on in play", R"({"hbModel": -1, "tof": 1})", false, false},
      {"the developer's TOF switched on in play", "{}", true, false},
      {"the developer's TOF switched off in play", "{}", true, true},
  };
  for (const auto& [name, sandbox, isTestData, isTofAtStart] : cases) {
    SCOPED_TRACE(name);
    // The record is set before Start, because Start restarts the game and the controllers then
    // come up under these values.
    FRBDataManager::I().setIsUseTestData(isTestData);
    FRBDataManager::I().setIsOpenTrue(isTestData);  // a forced real video, which the SDK pays
    FRBDataManager::I().setIsTofTrue(isTofAtStart);
    FRBDataManager::I().CheckSave();
    Start(sandbox);
    // Flipped only now, with the game already running, so the listening controller was chosen
    // under the old value.
    if (isTestData) FRBDataManager::I().setIsTofTrue(!isTofAtStart);
    for (int video = 0; video < 3; ++video) {
      SCOPED_TRACE(fmt::format("video {}", video + 1));
      // Empties the call log, so that calls from the start or from the previous video are not
      // counted.
      Single<Java>().calls().Take();
      const sandbox::Ledger before = sandbox::ReadLedger();
      Hub().ShowRBVideo(RBAdType::RedBag_PassLv, VideoKind::kRedPacket, false, 0);
      Wait(kVideoTime + 2);
      int payouts = 0;
      for (const JavaCall& call : Single<Java>().calls().Take()) {
        // A rewarded video counts as a payment unless its first argument is kNothing. Such a video
        // pays nothing itself, and the getRedPacketReward call then counts in its place.
        const bool isPaidVideo = call.method == "playRewardedVideo" && call.ToJson()["args"][0] != VideoKind::kNothing;
        payouts += isPaidVideo || call.method == "getRedPacketReward";
      }
      // Two would mean that both controllers paid, zero that neither did.
      EXPECT_EQ(payouts, 1);
      const sandbox::Ledger after = sandbox::ReadLedger();
      // The case decides which balance grows, so the two are added together.
      EXPECT_GT(after.redPacketNumber + after.coins, before.redPacketNumber + before.coins);
      if (IsOpen<UIRBGainRedBag>()) PressAndWait("btnGain");
      if (IsOpen<UIUserLvUp>()) PressAndWait("UIUserLvUp/btnClose");
      Wait(3);  // the cool-down
    }
  }
}

TEST_F(Gains, TheServerControllerFliesItsOwnCoinsAndTakesTheEmitterBack) {
  Start();
  SceneObject& layer = *Controller().trsEffectRoot;
  int landed = 0;
  // The callback belongs to the layer and counts one refresh for each coin that lands.
  RBEventManager::Listen(RBEvents::RB_Refresh, Callback<>(&layer, [&landed] { ++landed; }));
  FRBCtrl::I()->FlyItem({540, 900, 0}, {200, 1800, 0}, &layer, nullptr, UIRBFlyItem::SpawnType::Explode);
  Wait(kFlightTime);
  // The number of coins varies between runs, so a range is accepted.
  EXPECT_THAT(landed, AllOf(Ge(6), Le(9)));
  // An emitter left under the layer would pile up with each flight.
  EXPECT_EQ(layer.childCount(), 0);
}

TEST_F(Gains, TomorrowsCoinsShowInThePigTipAndCountUpInThePot) {
  Start();
  EXPECT_FALSE(Seen("pigTip/tip"));
  Hub().ShowRBVideo(RBAdType::RedBag_Game, VideoKind::kCoins, true, 0);
  Wait(kVideoTime);
  // Taken from the hub after the video, since the video itself changes tomorrow's coins.
  const std::string saved = std::to_string(Hub().GetTomorrowCoins());
  EXPECT_EQ(TextOf("pigTip/amount"), saved);
  Wait(6.5f);
  EXPECT_FALSE(Seen("pigTip/tip"));
  Wait(2);
  EXPECT_TRUE(Seen("pigTip/word"));

  Show<UIRBSavingPot>();
  // Show has already waited 1.1 seconds, so the count has 1.4 seconds to reach its end.
  Wait(0.3f);
  EXPECT_EQ(TextOf("txtMoney"), saved);
}

// The hint is sampled at 0, 5, 10 and 15 seconds, with an empty string standing for hidden. A set
// drops repeats, so a blinking hint leaves two entries and a steady one leaves one.
TEST_F(Gains, TheServerBalancesHintBlinksOnlyWithoutRealRedBags) {
  for (const bool isRealOn : {false, true}) {
    Start(isRealOn ? "{}" : R"({"hbModel": -1})");
    std::set<std::string> hints;
    for (int second = 0; second < 20; second += 5) {
      hints.insert(Seen("server/hint") ? TextOf("server/hint") : "");
      Wait(5);
    }
    EXPECT_THAT(hints, SizeIs(isRealOn ? 1 : 2));
    EXPECT_THAT(hints, Each(AnyOf("", StartsWith("再赚<color=red>"))));
  }
}

// The rows with both balances expect scale 1. With the real one alone it is 1.4 at once, while the
// server balance alone waits at 1 for the event.
TEST_F(Gains, ABalanceAloneIsEnlargedOnceTheWithdrawDataHasArrived) {
  const struct {
    std::string_view sandbox, balance;
    float scale;
  } cases[] = {{"{}", "balances/real", 1},
               {"{}", "balances/server", 1},
               {R"({"hbModel": 1})", "balances/real", 1.4f},
               {R"({"hbModel": -1})", "balances/server", 1}};
  for (const auto& [sandbox, balance, scale] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", sandbox, balance));
    Start(sandbox);
    ASSERT_TRUE(Seen(balance));
    EXPECT_FLOAT_EQ(Seen(balance)->transform().localScale().x, scale);
  }
  // Relies on the last row having left the game with the server balance alone; a new row must go
  // before it.
  RBEventManager::Dispatcher(RBEvents::RequestWithDrawTaskState_Succ);
  EXPECT_FLOAT_EQ(Seen("balances/server")->transform().localScale().x, 1.4f);
}

// With the withdrawal data gone and the label emptied, the hint has no text to show, but it must
// still switch on and off.
TEST_F(Gains, TheServerBalancesHintKeepsItsTimeBeforeTheFirstWithdrawalIsKnown) {
  Start(R"({"hbModel": -1})");
  FRBManagerServer::I().withDrawMissionData.reset();
  Find("server").Find("hint/label")->Get<Text>()->setText("");
  bool isShown = false, isHidden = false;
  // The conditional picks which of the two flags to set, so after 20 samples a second apart both
  // are true only if both states occurred.
  for (int second = 0; second < 20; ++second) {
    (Seen("server/hint") ? isShown : isHidden) = true;
    Wait(1);
  }
  EXPECT_TRUE(isShown);
  EXPECT_TRUE(isHidden);
}

// Each entry opens a window and closes it if it does not close by itself, which launches one
// emitter. The target is read from that emitter, so the test need not follow the flight.
TEST_F(Gains, OnlyTheTurntablesPrizeFliesIntoTheOpenWithdrawWindow) {
  const struct {
    std::string_view window;
    std::function<void()> fly;
    bool isToWithdrawWindow;
  } cases[] = {
      {"UIFRBGainRB", [] { UIManager::Instance()->OpenWindow<UIFRBGainRB>()->Open(5099, false); }, false},
      {"UIFRBSupriceGain",
       [] {
         UIFRBSupriceGain& window = *UIManager::Instance()->OpenWindow<UIFRBSupriceGain>();
         window.Open(10000, {});
         window.Close();
       },
       false},
      {"UIFRBPassLv",
       [] {
         UIFRBPassLv& window = *UIManager::Instance()->OpenWindow<UIFRBPassLv>();
         window.Open();
         window.Close(false);
       },
       false},
      {"UIFRBExtraGainRB",
       [] {
         UIFRBExtraGainRB& window = *UIManager::Instance()->OpenWindow<UIFRBExtraGainRB>();
         window.Open();
         window.Close();
       },
       true},
  };
  Start();
  UIManager::Instance()->OpenWindow<UIRBWithdrawCash>()->Open(false);
  Wait(kPopTime);
  const Vec3 hud = Controller().trsFRedBagRoot->transform().position();
  const Vec3 withdrawWindow = Controller().trsFRBRoot_WithdrawLayer->transform().position();
  // If both icons stood at the same place, the comparison below would pass whatever the target
  // was.
  ASSERT_NE(hud, withdrawWindow);
  for (const auto& [window, fly, isToWithdrawWindow] : cases) {
    SCOPED_TRACE(window);
    fly();
    // Child(0) is this entry's emitter only while no other is there; the wait at the end of the
    // loop lets it finish.
    ASSERT_EQ(Controller().trsEffectRoot->childCount(), 1);
    const Vec3 target = Controller().trsEffectRoot->Child(0)->Get<FlyEmitter>()->targetPosition;
    EXPECT_EQ(target, isToWithdrawWindow ? withdrawWindow : hud);
    Wait(kFlightTime);
  }
}

// The withdraw window builds its icons when it first opens. Opened with the switch off, it has no
// icon for the real balance, and turning the switch on later does not add one.
TEST_F(Gains, CoinsForABalanceThatTheOpenWithdrawWindowLacksFlyToTheHud) {
  Start();
  Hub().isOpen = false;  // the SDK's switch, when the withdraw window first comes up
  UIManager::Instance()->OpenWindow<UIRBWithdrawCash>()->Open(false);
  Wait(kPopTime);
  ASSERT_FALSE(Controller().trsRBRoot_WithdrawLayer);
  Hub().isOpen = true;  // and back on before the next video
  // A hybrid video pays both balances, so one press launches two flights with different targets.
  Watch(VideoKind::kHybrid);

  Press("UIRBGainRedBag/btnGain");
  // Collected without order, because the order of the emitters under the root is not part of the
  // rule. Two emitters aimed at the same place would still count as two.
  std::multiset<std::pair<float, float>> targets;
  for (const SceneObject* emitter : Controller().trsEffectRoot->children()) {
    const Vec3 target = emitter->Get<FlyEmitter>()->targetPosition;
    targets.emplace(target.x, target.y);
  }
  const auto placeOf = [](const SceneObject& icon) {
    const Vec3 place = icon.transform().position();
    return std::pair{place.x, place.y};
  };
  EXPECT_THAT(targets, UnorderedElementsAre(placeOf(*Controller().trsRedBagRoot),
                                            placeOf(*Controller().trsFRBRoot_WithdrawLayer)));
  Wait(kFlightTime);
  EXPECT_TRUE(IsOpen<UIRBWithdrawCash>());
}

TEST_F(Gains, TheLotteryButtonRecountsItsChancesEverySecondAndLearnsOfTheLastOneGoneWhenTold) {
  Start();
  FRBDataManager& record = FRBDataManager::I();
  // Ten minutes ahead in milliseconds, so no chance expires during the test. The second ends one
  // millisecond later, which lets each be removed by its own end time.
  const std::int64_t end = Time().utcMillis() + 600'000;
  record.AddExtraWithdrawChance(end);
  record.AddExtraWithdrawChance(end + 1);
  EXPECT_EQ(TextOf("trsExtraBtn/badge/label"), "2");

  record.RemoveExtraWithdrawChance(end + 1);
  // The badge is recounted once a second, so 1.1 seconds covers one recount.
  Wait(1.1f);
  EXPECT_EQ(TextOf("trsExtraBtn/badge/label"), "1");

  record.RemoveExtraWithdrawChance(end);
  Wait(2);
  // With no chance left the button keeps its old label even after two seconds, until the NextLv
  // event arrives.
  EXPECT_EQ(TextOf("trsExtraBtn/label"), "<color=yellow>抽奖</color>");
  RBEventManager::Dispatcher(RBEvents::NextLv);
  EXPECT_FALSE(Seen("trsExtraBtn/badge"));
  EXPECT_THAT(TextOf("trsExtraBtn/label"), StartsWith("再玩"));
}

TEST_F(Gains, TheShortAnnouncementClosesItselfAndTheLocalBalanceFillsItsBar) {
  Start();
  Show<UIFRBGainRB>(5099, false);
  // 5099 units are 0.5099 yuan, shown as 0.5.
  EXPECT_THAT(TextsOnScreen(), Contains("恭喜获得奖励+0.5元"));
  Wait(1);
  EXPECT_FALSE(IsOpen<UIFRBGainRB>());

  // 123456 units are 12.3456 yuan. The text cuts this to 12.34, where rounding would give 12.35,
  // and the bar is 12.34 / 300, about 0.041.
  FRBManager::I().CoinsDirty(123'456);
  Show<UIFRBContinuePlay>();
  EXPECT_THAT(TextsOnScreen(), Contains("已获得<color=yellow>12.34</color>元"));
  EXPECT_NEAR(Seen("UIFRBContinuePlay/fill")->Get<Image>()->fillAmount(), 12.34f / 300, 1e-4f);
}

TEST_F(Gains, ALevelUpShowsBothLevelsWithTheirTiers) {
  // Going from 4 to 5 crosses a tier, from 40 to 41 stays within one, and the negative level is
  // held at LV.0 and LV.1.
  const struct {
    int lv;
    std::string_view before, after, badgeBefore, badgeAfter;
  } cases[] = {{4, "LV.4", "LV.5", "1", "2"}, {40, "LV.40", "LV.41", "7", "7"}, {-3, "LV.0", "LV.1", "1", "1"}};
  Start();
  for (const auto& [lv, before, after, badgeBefore, badgeAfter] : cases) {
    // The message carries the new level and the window works out the old one. For -3 it receives
    // -2.
    sandbox::Push("com.rumo.listeners.UserUpgradeListener", "onUpgrade", Json::array({lv + 1}));
    Wait(kPopTime);
    EXPECT_EQ(TextOf("lvPre"), before);
    EXPECT_EQ(TextOf("lvCur"), after);
    EXPECT_EQ(Seen("imgPre")->Get<Image>()->sprite()->shortName(), badgeBefore);
    EXPECT_EQ(Seen("imgCur")->Get<Image>()->sprite()->shortName(), badgeAfter);
    PressAndWait("UIUserLvUp/btnClose");
  }
}

TEST_F(Gains, AButtonClicksOnlyWhereItsWindowSaysSo) {
  Start();
  // Clears the sounds played so far, presses, and counts at once, so that sounds from later
  // animations are left out.
  const auto clicksOf = [&](std::string_view button) {
    Audio().TakePlayed();
    Press(button);
    return std::ranges::count(Audio().TakePlayed(), E_RBAudioType::Click);
  };
  Show<UIRBGameRedBag>();
  EXPECT_EQ(clicksOf("UIRBGameRedBag/btnOpen"), 2) << "as the finger goes down, and as a button";
  AwaitGain();
  ASSERT_TRUE(IsOpen<UIRBGainRedBag>());
  EXPECT_EQ(clicksOf("UIRBGainRedBag/btnAd"), 2);
  AwaitGain();
  EXPECT_EQ(clicksOf("btnGain"), 1);
  // Closes whatever is still open, so that no earlier window covers the buttons below.
  bot.ReachBoard();

  const struct {
    std::string_view window;
    std::function<void()> open;
    std::string_view button;
  } silent[] = {
      {"UIFRBPassLv", [] { UIManager::Instance()->OpenWindow<UIFRBPassLv>()->Open(); }, "UIFRBPassLv/btnClose"},
      {"UIFRBPassLv", [] { UIManager::Instance()->OpenWindow<UIFRBPassLv>()->Open(); }, "UIFRBPassLv/btnAd"},
      {"UIFRBContinuePlay", [] { UIManager::Instance()->OpenWindow<UIFRBContinuePlay>()->Open(); },
       "UIFRBContinuePlay/btnOpen"},
      {"UIFRBSupriceGain", [] { UIManager::Instance()->OpenWindow<UIFRBSupriceGain>()->Open(660000, {}); },
       "UIFRBSupriceGain/btnGain"},
      {"UIUserLvUp", [] { sandbox::Push("com.rumo.listeners.UserUpgradeListener", "onUpgrade", Json::array({5})); },
       "UIUserLvUp/btnClose"},
      {"UISignFRBServer", [] { UIManager::Instance()->OpenWindow<UISignFRBServer>()->Open({}); },
       "UISignFRBServer/btnSign"},
      {"UISignFRBServer",
       [] {
         // Makes the first milestone claimable, without which its button would not be in the list.
         // The change stays for the entry after it.
         DaxNative::Ads::SignTaskItemData& milestone = FRBManagerServer::I().signTaskData->listData.data.at(0);
         milestone.alreadyClockInDays = milestone.needClockInDays;
         UIManager::Instance()->OpenWindow<UISignFRBServer>()->Open({});
       },
       "list/btnGain"},
      {"UISignFRBServer", [] { UIManager::Instance()->OpenWindow<UISignFRBServer>()->Open({}); }, "btnBack"},
  };
  for (const auto& [window, open, button] : silent) {
    SCOPED_TRACE(button);
    open();
    // Gives delayed buttons time to appear before the press.
    Wait(3);
    EXPECT_EQ(clicksOf(button), 0);
    // Some of these buttons start a video; it must be over before the next entry opens its window.
    Wait(kVideoTime);
    bot.ReachBoard();
  }
}

}  // namespace
