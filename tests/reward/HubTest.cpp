/*
 * Drives the reward hub through the sandboxed SDK and checks balances, events, toasts and the
 * calls that go out to Java. A typical test logs in, asks for a video or a withdrawal, lets the
 * answer arrive with WatchVideo() or AwaitAnswer(), and then compares the hub with the sandbox
 * ledger or with the recorded calls. Tests that need other switches relaunch with their own
 * settings before anything else. Counters from Count() are references that go on counting, so they
 * are taken before the action they measure.
 */
#include <fmt/format.h>

#include "RewardTest.h"
#include "engine/input/ScriptedPointer.h"

#include "engine/java/Java.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/queue/CoroutineQueue.h"
#include "foundation/windows/UIManager.h"
#include "game/pools/EasyPoolMgr.h"
#include "game/tips/MsgTip.h"
#include "game/tips/TipManager.h"
#include "reward/SlowWithdrawals.h"
#include "reward/economy/FRBDataManager.h"
#include "reward/economy/FRBManager.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/economy/Money.h"
#include "reward/events/RBEventManager.h"
#include "reward/tips/UIAdLoadingTip.h"
#include "sandbox/Sandbox.h"
#include "sdk_bridge/platform/QorHB.h"
#include "sdk_bridge/wechat/WeChatDataManager.h"
#include "support/LoopbackServer.h"

using namespace engine;
using namespace DaxNative::Ads;
using namespace RBSDKWrapper;
using DaxUtils::CoroutineQueue;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class RewardHub : public RewardTest {
 protected:
  static void AskForRedBag(int kind = VideoKind::kHybrid, std::string_view adPoint = RBAdType::RedBag_PassLv) {
    Hub().ShowRBVideo(adPoint, kind, true, DotRBType::OpenRBBag);
  }
  static bool IsLoadingTipShown() { return UIManager::Instance()->IsWindowOpen<UIAdLoadingTip>(); }
};

TEST_F(RewardHub, LoginVideosAndAWithdrawalLeaveTheRightBalancesAfterARestart) {
  LogIn();
  const std::string nickname = Hub().GetUserName();
  ASSERT_NE(nickname, "");
  const int price = Hub().GetMinimumWithdrawMoney();
  const int& paid = Count(RBEvents::ADRBSucc);
  int videos = 0;
  // The loop runs until the balance exceeds the price, so that coins are left over after the
  // withdrawal. The assertion inside also ends it if a video goes unpaid, which would otherwise
  // repeat it forever.
  while (Hub().money() <= price) {
    AskForRedBag();
    WatchVideo();
    ASSERT_EQ(paid, ++videos);
  }
  const int earned = Hub().coins();
  EXPECT_EQ(earned, sandbox::ReadLedger().coins);

  const int& withdrawals = Count(RBEvents::WithDrawSucc);
  bool isDone = false;
  Hub().WxWithDraw({kNoOwner, [&] { isDone = true; }}, price, kRealItem);
  AwaitAnswer();
  EXPECT_TRUE(isDone);
  EXPECT_EQ(withdrawals, 1);
  // The price is in cents and the balance in coins, hence the factor.
  const int left = earned - price * kCoinsPerCent;
  EXPECT_EQ(Hub().coins(), left);
  // The new-user packet is cleared here and again after the relaunch, so that both red-packet
  // totals are read in the same state.
  FRBManagerServer::I().ClearNewUserRedPacket();
  const int redPackets = FRBManagerServer::I().coinsTotal();

  Relaunch();
  FRBManagerServer::I().ClearNewUserRedPacket();
  EXPECT_TRUE(Hub().IsWeChatLogin());
  EXPECT_EQ(Hub().GetUserName(), nickname);
  EXPECT_EQ(Hub().coins(), left);
  EXPECT_EQ(FRBManagerServer::I().coinsTotal(), redPackets);
  // The ledger must agree with the hub on all three figures: coins left, red-packet coins and
  // cents withdrawn.
  EXPECT_EQ(sandbox::ReadLedger(), (sandbox::Ledger{left, redPackets, price}));
  EXPECT_TRUE(Hub().IsWithdrawTargetMoney(price));
  EXPECT_EQ(FRBDataManager::I().adNum_special(), videos);
}

TEST_F(RewardHub, AVideoShowsTheLoadingTipUntilItStartsAndThenPays) {
  LogIn();
  const int& starts = Count(RBEvents::ADRB_PlayStart);
  const int& serverRewards = Count(RBEvents::FRBServer_RedPackerReward_Ad_Show);
  const int& adRefreshes = Count(RBEvents::RefreshAd);
  AskForRedBag();
  EXPECT_TRUE(IsLoadingTipShown());
  EXPECT_THAT(TakeCalls("funReprt"), ElementsAre(Json::array({"game_videoAd", R"({"type":6})"})));

  // One second is enough for the video to start but not to finish: the tip is gone, yet nothing
  // has been paid.
  Wait(1);
  EXPECT_FALSE(IsLoadingTipShown());
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(Hub().coins(), 0);

  WatchVideo();
  EXPECT_GT(Hub().coins(), 0);
  EXPECT_EQ(serverRewards, 1);
  EXPECT_EQ(adRefreshes, 1);
}

TEST_F(RewardHub, TheAdPointDecidesTheVideosEntrance) {
  LogIn();
  const std::pair<std::string_view, int> cases[] = {
      {RBAdType::RedBag_Game, 0}, {RBEvents::RedBagGain_Double, 1}, {RBAdType::WithDraw_AdGain, 2}};
  for (const auto& [adPoint, entrance] : cases) {
    AskForRedBag(VideoKind::kCoins, adPoint);
    // The second argument is the entrance derived from the ad point; the kind of video stays the
    // same in all three cases.
    EXPECT_THAT(TakeCalls("playRewardedVideo"), ElementsAre(Json::array({VideoKind::kCoins, entrance}))) << adPoint;
    WatchVideo();
  }
}

TEST_F(RewardHub, TheCoolDownAndTheDailyCapHoldAVideoBack) {
  Relaunch(R"({"sandbox": {"frozenTime": 30, "dailyVideoCap": 1}})");
  // The cool-down message is shown by a pooled tip, so the pool and a root for the tips have to
  // exist before the hub can show it.
  Single<TypeRegistry>().Add<EasyPoolMgr, MsgTip>();
  Build(R"(<object name="pools"><EasyPoolMgr/>
             <object name="UIMsgTip"><BhvEasyPool cloneObject="@game/MsgTip" initCacheSize="0"/></object>
           </object>)");
  TipManager::Instance().trsRoot = Build(R"(<object name="tips"><Canvas/></object>)");
  LogIn();
  AskForRedBag();
  Wait(28.5f);
  // Drops the call of the first video, so that the check at the end sees only what the two refused
  // requests sent.
  TakeCalls("playRewardedVideo");
  AskForRedBag(VideoKind::kCoins, RBAdType::RedBag_Sign);
  // A refused request leaves the ad point of the earlier video in place.
  EXPECT_TRUE(Hub().IsTargetAd(RBAdType::RedBag_PassLv));
  // After 28.5 of the 30 seconds about 1.5 are left, which the text rounds up to 2.
  EXPECT_EQ(engine::Ref(Find("tips").GetInChildren<Text>())->text(), "还剩2秒可以领取");

  // This brings the wait to 30.1 seconds; the cool-down is over and only the daily cap of one
  // video still refuses.
  Wait(1.6f);
  AskForRedBag(VideoKind::kCoins, RBAdType::RedBag_Sign);
  EXPECT_THAT(Toasts(), ElementsAre("今日红包已达上限，请明日再来"));
  EXPECT_THAT(TakeCalls("playRewardedVideo"), IsEmpty());
  EXPECT_FALSE(IsLoadingTipShown());
}

TEST_F(RewardHub, WithoutRealRedBagsAVideoBeingFetchedShowsNoLoadingTip) {
  Relaunch(R"({"sandbox": {"hbModel": -1}})");
  AskForRedBag();
  // The video is requested all the same; only the tip is left out.
  EXPECT_THAT(TakeCalls("playRewardedVideo"), SizeIs(1));
  EXPECT_FALSE(IsLoadingTipShown());
}

TEST_F(RewardHub, AFailedVideoPaysNothingAndSaysWhy) {
  Relaunch(R"({"sandbox": {"videoFails": true}})");
  const int& failures = Count(RBEvents::AdRBFail);
  const int& paid = Count(RBEvents::ADRBSucc);
  LogIn();
  AskForRedBag();
  AwaitAnswer();
  EXPECT_THAT(Toasts(), ElementsAre("模拟视频加载失败"));
  EXPECT_FALSE(IsLoadingTipShown());
  WatchVideo();

  Hub().ShowVideo(RBAdType::BuyProp, false, false, DotRBType::Common_AD, true);
  // The error is handed straight to the callback while the plain video is still waiting for its
  // answer.
  QOR::QorHB::Callbacks().VideoErrorCallback("");
  EXPECT_THAT(Toasts(), ElementsAre("广告播放失败，请稍后重试~"));
  WatchVideo();
  // One failure for each of the two videos: playing on after the direct error adds no third.
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(paid, 0);
}

// The SDK may say the same thing twice, and one error of it answers both kinds of video that wait.
TEST_F(RewardHub, OneFailureOfAVideoIsOneToast) {
  LogIn();
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"a plain and a red-bag video that both wait",
       [] {
         Hub().ShowVideo(RBAdType::BuyProp, false, false, DotRBType::Common_AD, true);
         AskForRedBag();
       }},
      {"a red-bag video", [] { AskForRedBag(); }},
      {"a full-screen video, which has no answer of its own",
       [] { Hub().ShowFullScreenVideoAd(RBAdType::FullScreenVideo_Other); }},
  };
  for (const auto& [name, ask] : cases) {
    SCOPED_TRACE(name);
    ask();
    // The same error arrives twice in each case; the second must find nobody waiting and stay
    // without a toast.
    Push("IVideoAdListener", "onError", {"坏"});
    Push("IVideoAdListener", "onError", {"坏"});
    EXPECT_THAT(Toasts(), ElementsAre("坏"));
    // Plays out what is left of this video so that it cannot disturb the next case.
    WatchVideo();
  }
}

TEST_F(RewardHub, AVideoThatPaysNothingIsNotPassedOverInSilence) {
  AskForRedBag();
  // The answer is a valid one with a reward of zero, so the player gets a toast where the coins
  // would have been.
  Push("ICoinsChangeListener", "onCoinsChange", {R"({"coinsReward": {"actionType": 1, "number": 0}})"});
  EXPECT_THAT(Toasts(), ElementsAre("红包排队中，请稍后重新尝试~"));
}

TEST_F(RewardHub, WithVirtualRedBagsOnlyAPlainVideoPlaysAndTheLocalEntryIsKept) {
  Relaunch(R"({"sandbox": {"hbModel": -1}})");
  LogIn();
  const int& paid = Count(RBEvents::ADRBSucc);
  AskForRedBag();
  WatchVideo();
  // The video still counts as paid, though the real red bags are closed and no coin change was
  // recorded.
  EXPECT_EQ(paid, 1);
  EXPECT_FALSE(Hub().isOpen);
  EXPECT_FALSE(Hub().coinsChangeData);

  Hub().FristRequestWithdrawData(nullptr);
  Wait(0.1f);
  EXPECT_TRUE(FRBManager::I().isSpecial);
}

TEST_F(RewardHub, AFailedLoginOrWithdrawalChangesNothing) {
  Relaunch(R"({"sandbox": {"loginFails": true}})");
  std::string reason;
  // The success callback fails the test if it runs; only the failure callback may answer, and it
  // must give a reason.
  Hub().WxLogin([] { ADD_FAILURE(); }, {kNoOwner, [&](const std::string& text) { reason = text; }});
  AwaitAnswer();
  EXPECT_NE(reason, "");
  EXPECT_FALSE(Hub().IsWeChatLogin());

  const int& withdrawals = Count(RBEvents::WithDrawSucc);
  // Nobody is logged in at this point, so withdrawing everything must end in a single toast and no
  // withdrawal event.
  Hub().TxAll([] { ADD_FAILURE(); });
  AwaitAnswer();
  EXPECT_THAT(Toasts(), SizeIs(1));
  EXPECT_EQ(withdrawals, 0);
}

TEST_F(RewardHub, AWithdrawAllHeldBackByAnUnansweredWithdrawalLeavesNoStepQueueWaiting) {
  LogIn();
  std::string ran;
  CoroutineQueue& queue = CoroutineQueue::Global();
  // The queue is a global one, so it is stopped before the test pushes its own steps.
  queue.Stop();
  const auto holdUntilWithdrawn = [&](CoroutineQueue::CheckCommand step) {
    ran += 'a';
    // The step pauses the queue and then asks for a withdraw-all, which is refused because the
    // withdrawal sent before DoCommand() is still open. If the refusal left the queue paused, the
    // second step would never run and "b" would be missing.
    queue.Pause();
    Hub().TxAll([] { ADD_FAILURE(); });
    step.Complete();
  };
  queue.Push({kNoOwner, holdUntilWithdrawn}).Push({kNoOwner, [&](CoroutineQueue::CheckCommand step) {
                                                     ran += 'b';
                                                     step.Complete();
                                                   }});
  bool isAnswered = false;
  Hub().WxWithDraw({kNoOwner, [&] { isAnswered = true; }}, kCentsPerYuan, kRealItem);
  queue.DoCommand();
  EXPECT_TRUE(Hub().isWithdrawing());
  Wait(1);
  EXPECT_EQ(ran, "ab");
  std::vector<std::string> sent;
  // Take() hands over the whole log at once, so both methods are counted from this one copy.
  for (const JavaCall& call : Single<Java>().calls().Take()) sent.push_back(call.method);
  EXPECT_EQ(std::ranges::count(sent, "wxtx"), 1);
  EXPECT_EQ(std::ranges::count(sent, "txAll"), 0);
  EXPECT_FALSE(isAnswered) << "a balance of nothing was withdrawn";
  EXPECT_FALSE(Hub().isWithdrawing());
  // With the first withdrawal settled, the same request now goes out, which shows that only the
  // open withdrawal held it back.
  Hub().TxAll(nullptr);
  AwaitAnswer();
  EXPECT_THAT(TakeCalls("txAll"), SizeIs(1));
}

using SlowWithdrawing = AnsweringWithdrawalsSlowly<RewardHub>;

TEST_F(SlowWithdrawing, ALateAnswerToAWithdrawalGivenUpOnLetsNoNewerOneThrough) {
  LogIn();
  // Three times the minimum covers every withdrawal this test sends.
  while (Hub().money() < 3 * Hub().GetMinimumWithdrawMoney()) {
    AskForRedBag();
    WatchVideo();
  }
  const int cents = Hub().GetMinimumWithdrawMoney();
  const int& withdrawals = Count(RBEvents::WithDrawSucc);
  // Returns how many requests reached the SDK: 1 if the hub let the withdrawal through, 0 if an
  // open one held it back.
  const auto withdraw = [&] {
    Hub().WxWithDraw(nullptr, cents, kRealItem);
    AwaitAnswer();
    return TakeCalls("wxtx").size();
  };
  ASSERT_EQ(withdraw(), 1);
  // Thirty seconds without an answer end the hold, so a second withdrawal can start while the
  // first is still unanswered.
  Wait(30);
  ASSERT_FALSE(Hub().isWithdrawing()) << "a withdrawal without an answer is given up on";
  ASSERT_EQ(withdraw(), 1);

  // Answer 0 belongs to the withdrawal given up on. It still counts as a success, but it must not
  // end the hold of the newer one.
  sdk->LetThrough(0);
  AwaitAnswer();
  EXPECT_EQ(withdrawals, 1);
  EXPECT_TRUE(Hub().isWithdrawing()) << "the answer to the first withdrawal freed the second";
  EXPECT_EQ(withdraw(), 0);

  sdk->LetThrough(1);
  AwaitAnswer();
  EXPECT_FALSE(Hub().isWithdrawing()) << "the second withdrawal's own answer did not end its hold";
  EXPECT_EQ(withdraw(), 1);
}

TEST_F(SlowWithdrawing, AWithdrawAllAfterOneGivenUpOnIsToldWhatTheAccountPaidOut) {
  LogIn();
  const int cents = Hub().GetMinimumWithdrawMoney();
  while (Hub().money() < 3 * cents) {
    AskForRedBag();
    WatchVideo();
  }
  Hub().WxWithDraw(nullptr, cents, kRealItem);
  AwaitAnswer();
  Wait(30);
  ASSERT_FALSE(Hub().isWithdrawing());

  // Read after the first withdrawal was given up on, so the difference below covers only what the
  // account paid out from here on.
  const std::int64_t before = sandbox::ReadLedger().withdrawnCents;
  Hub().TxAll(nullptr);
  AwaitAnswer();
  // Only the second answer, that of the withdraw-all, is released; the first stays outstanding.
  sdk->LetThrough(1);
  Wait(kPopTime);
  const std::int64_t paidOut = sandbox::ReadLedger().withdrawnCents - before;
  // The recorded amount is compared with the ledger and not with the balance the hub showed
  // beforehand.
  EXPECT_EQ(Hub().txAllRecord, paidOut);
  EXPECT_EQ(TextOf("UIRBWithdrawCashSuccAlert/txtDesc"),
            fmt::format("提现{}元成功!", RBManager::SwitchCentsToMoney(static_cast<int>(paidOut))));
}

TEST_F(RewardHub, EveryReloginAndLoginExitNoticeIsHeard) {
  std::vector<std::string> messages;
  const auto note = [&](const std::string& message) { messages.push_back(message); };
  RBEventManager::Listen(RBEvents::Relogin_Trigger, Callback<std::string>(kNoOwner, note));
  const int& exits = Count(RBEvents::LoginExit_Trigger);
  for (const char* message : {"一", "二"}) {
    // A login is needed in each round because the relogin notice logs the player out. The second
    // round shows that the listeners survive the first.
    LogIn();
    Push("ILoginCallBack", "onReLogin", {message});
    EXPECT_FALSE(Hub().IsWeChatLogin());
    Push("ILoginCallBack", "onExit");
  }
  EXPECT_THAT(messages, ElementsAre("一", "二"));
  EXPECT_EQ(exits, 2);
}

TEST_F(RewardHub, TheSwitchesFollowTheEditionTheChannelAndTheModel) {
  const struct {
    const char* settings;
    // Model 1 leaves only the real red bags open, and Build06 only the virtual ones. The white
    // switch needs both the channel "oppo", in lower case, and isIBU set to false; either one
    // alone is not enough.
    bool isReal, isVirtual, isWhite;
  } cases[] = {
      {R"({"sandbox": {"hbModel": 1}})", true, false, false},
      {R"({"sandbox": {"tof": 0}})", true, true, false},
      {R"({"sandbox": {"tof": 0}, "build": {"type": "Build06"}})", false, true, false},
      {R"({"sandbox": {"channel": "oppo", "isIBU": false}})", true, true, true},
      {R"({"sandbox": {"channel": "OPPO", "isIBU": false}})", true, true, false},
      {R"({"sandbox": {"channel": "oppo"}})", true, true, false},
  };
  for (const auto& [settings, isReal, isVirtual, isWhite] : cases) {
    SCOPED_TRACE(settings);
    Relaunch(settings);
    EXPECT_EQ(Hub().isOpen, isReal);
    EXPECT_EQ(FRBManagerServer::I().isOpen, isVirtual);
    EXPECT_EQ(Hub().IsWhite(), isWhite);
  }
}

TEST_F(RewardHub, ThePlayDayBonusNamesTodaysAndTheNextStage) {
  const struct {
    int days;
    std::string_view today, next;
    // On day 3 the text for today is filled in but its object stays hidden; on day 9 it is shown,
    // and the next stage reads as full.
    bool isTodayShown;
  } cases[] = {{3, "今日加成5%", "累计游戏4天，红包券加成10%", false},
               {9, "今日加成15%", "累计游戏超过7天,红包券加成已满级", true}};
  Text& txtToday = *Build(R"(<object name="today"><Text/></object>)").Get<Text>();
  Text& txtNext = *Build(R"(<object name="next"><Text/></object>)").Get<Text>();
  for (const auto& [days, today, next, isTodayShown] : cases) {
    RBManager::SetContinuePlayAdd(days, &txtNext, &txtToday);
    EXPECT_EQ(txtToday.text(), today);
    EXPECT_EQ(txtToday.object().activeSelf(), isTodayShown);
    EXPECT_EQ(txtNext.text(), next);
  }
}

TEST_F(RewardHub, TheMinimumWithdrawalIsTheFirstItemOrTheFirstCheaperOneLeft) {
  const auto minimumOf = [](std::vector<std::pair<int, int>> centsAndTimes) {
    auto& items = WeChatDataManager::withDrawMissionData().datas;
    // A virtual item of 1 cent leads every list. It would win each comparison if it were not
    // skipped.
    items = {{.curMoney = 1, .itemType = kVirtualItem, .remainTimes = 1}};
    for (const auto& [cents, times] : centsAndTimes) {
      items.push_back({.curMoney = cents, .itemType = kRealItem, .remainTimes = times});
    }
    return Hub().GetMinimumWithdrawMoney();
  };
  // Without any real item the minimum falls back to 50.
  EXPECT_EQ(minimumOf({}), 50);
  EXPECT_EQ(minimumOf({{30, 1}, {100, 1}, {20, 1}}), 20);
  // The search stops at the first item cheaper than the leading one: 50 is taken although 30
  // follows.
  EXPECT_EQ(minimumOf({{100, 1}, {50, 1}, {30, 1}}), 50);
  // Here 50 has no times left and is passed over, so 30 is the first cheaper one.
  EXPECT_EQ(minimumOf({{100, 1}, {50, 0}, {30, 1}}), 30);
  // The leading item counts even when it is used up, as long as nothing cheaper follows.
  EXPECT_EQ(minimumOf({{30, 0}, {100, 1}}), 30);
  // Both checks work on the list left by the last case, with 30 and 100 as its real items.
  EXPECT_TRUE(Hub().IsMinimumWithdrawMoney(100));
  EXPECT_FALSE(Hub().IsMinimumWithdrawMoney(101));
}

TEST_F(RewardHub, AnAvatarThatDoesNotArriveWholeLeavesTheImageEmpty) {
  LoopbackServer server;
  // The image starts with a sprite, so finding none after the first failed load means that the old
  // one was cleared.
  Image& head = *Build(R"(<object name="head"><Image sprite="icons/avatar"/></object>)").Get<Image>();
  const auto load = [&](std::string url) {
    WeChatDataManager::weChatData().iconURL = std::move(url);
    const RoutineHandle download = head.StartRoutine(Hub().LoadWechatHead(head));
    RunFramesUntil([&] { return !download.isRunning(); });
  };
  const std::string png = Bitmap(7, 5).EncodePng();
  // The three failures are a dead address, a 404 that still carries a valid picture, and a
  // successful answer whose body is no picture. Checking only the bytes or only the status would
  // miss one of them.
  for (const std::string& url : {server.DeadUrl(), server.Serve("/gone", png, 404), server.Serve("/text", "<html>")}) {
    load(url);
    EXPECT_EQ(head.sprite(), nullptr) << url;
  }
  load(server.Serve("/head", png));
  EXPECT_EQ(head.sprite()->size, Vec2(7, 5));
}

TEST_F(RewardHub, AClickReportMeasuresFromTheButtonsTopLeftCorner) {
  const SceneObject& button =
      Build(R"(<object name="b" anchor="topLeft" position="110,-70" size="200,100"/>)", &Find("windows"));
  const ScriptedPointer pointer;
  pointer.Down(ScriptedPointer::CenterOf(button));
  // The press is recorded while the pointer is down; the second call, after the release, completes
  // the report and sends it.
  Hub().GetPosition(button, true);
  pointer.Up({15.5f, 1890});
  Hub().GetPosition(button, false, PositionData::kAdButton, TargetClickedType::RedBag_Sign);
  // The button is 200 by 100 around (110, 70) from the top left, so its corner is at (10, 20). A
  // press on the centre gives (100, 50). The release at (15.5, 1890) is measured from the bottom
  // of a canvas 1920 high, so it lies 30 below the top and gives (5.5, 10).
  EXPECT_THAT(
      TakeCalls("onTargetClicked"),
      ElementsAre(Json::array({R"({"type":"0","caseType":"redBag_Sign","actionDownX":"100","actionDownY":"50",)"
                               R"("actionUpX":"5.5","actionUpY":"10","viewOriginRawX":"10","viewOriginRawY":"20",)"
                               R"("viewWidth":"200","viewHeight":"100","canvasHeight":"1920"})"})));
}

TEST_F(RewardHub, MergingAgainKeepsOneLocalWithdrawEntry) {
  FRBManagerServer& server = FRBManagerServer::I();
  const std::size_t fromServer = server.withDrawMissionData.value().amountList.size();
  for (const int cents : {30, 30, 50}) {
    server.RecordWithdrawData_false({.curMoney = cents});
    // The list handed back in already holds the local entry of the round before. Merging must
    // replace that entry at the front, or the list would grow by one in each round.
    server.RedPacketWithdrawalItemsCallback(*server.withDrawMissionData);
    ASSERT_THAT(server.withDrawMissionData->amountList, SizeIs(fromServer + 1));
    EXPECT_EQ(server.withDrawMissionData->amountList.front().amount, cents);
  }
  // A fresh answer from the server is merged in the same way and also ends with one local entry.
  server.GetRedPacketWithdrawalItems();
  AwaitAnswer();
  EXPECT_THAT(server.withDrawMissionData->amountList, SizeIs(fromServer + 1));
}

TEST(RewardMoney, CoinsAreCutToWholeCents) {
  // 12399 coins are 123 cents and 99 coins over; the rest is cut off, not rounded up to 1.24.
  EXPECT_EQ(RBManager::SwitchCoinsToMoney(12399), "1.23");
  EXPECT_EQ(RBManager::SwitchCoinsToMoney(3'000'000, 0), "300");
  // The largest int comes out exact to the cent, which a float could not hold.
  EXPECT_EQ(RBManager::SwitchCentsToMoney(2'147'483'647), "21474836.47");
  EXPECT_EQ(FRBManager::SwitchCoinsToMoney(12345), 1.23f);
}

}  // namespace
