/*
 * Drives the simulated SDK by the calls that the game itself makes, and compares the answers with
 * the ledger. The helpers share two fields: `outcome`, which each request resets and its callback
 * fills, and `paid`, the latest payment; so one request has to be finished before the next one is
 * judged. Restarting opens the saved account again, which shows what was stored and not just held
 * in memory. Days pass by moving the date, and the limits of an account are set through the
 * configuration of a restart.
 */
#include <thread>

#include "engine/core/Base64.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/render/Bitmap.h"
#include "engine/storage/Database.h"
#include "engine/ui/Text.h"
#include "sdk_bridge/BridgeTest.h"
#include "sdk_bridge/Operations.h"

using namespace DaxNative::Ads;
using namespace engine;
using namespace testing;
using sandbox::ReadLedger;

namespace {

constexpr int kRedVideo = 1;
constexpr int kCoinVideo = 2;
constexpr int kHybridVideo = 3;
// A fresh account already holds this in red packets, so ledgers are compared with it and not with
// zero.
constexpr std::int64_t kWelcomeGift = 660'000;
constexpr std::int64_t kDay = 24 * 3'600'000;

class Sandbox : public BridgeTest {
 protected:
  /// Keeps the latest answer to a request: "ok", or the refusal.
  auto Outcome() {
    // Reset at every request, so that a missing answer cannot pass for the one before.
    outcome = "no answer";
    return [this](bool success, const std::string& message) { outcome = success ? "ok" : message; };
  }

  /// A scripted run has its answer after two frames. Any other goes on, and reads the account, while the thread works.
  std::string AwaitOutcome() {
    AwaitAnswer();
    // Each pass sleeps a millisecond, so an answer gets at least 30 seconds before the wait is
    // given up.
    for (int frame = 0; !config.isScripted && outcome == "no answer" && frame < 30'000; ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Step();
      Sdk().GetCoins();
    }
    return outcome;
  }

  std::string LogIn() {
    // The login's answer has more arguments than the note needs; the generic lambda drops them.
    Sdk().WxLogin(
        {kNoOwner, [note = Outcome()](bool success, const std::string& text, auto&&...) { note(success, text); }});
    return AwaitOutcome();
  }

  void StartVideo(int kind) {
    Sdk().ShowCoinVideoAd(kind, {kNoOwner, [this, note = Outcome()](bool success, const CoinsChangeData* change,
                                                                    const std::string& message) {
                                   // A failed video brings no change, and `paid` then keeps the
                                   // payment before it.
                                   if (change) paid = *change;
                                   note(success, message);
                                 }});
  }

  std::string WatchVideo(int kind = kCoinVideo) {
    StartVideo(kind);
    // Outlasts the default video, whose countdown still shows 1 after 2.5 seconds.
    Wait(3.2f);
    return outcome;
  }

  std::string Withdraw(int cents, int itemType = 1) {
    Sdk().WxWithDraw({kNoOwner, Outcome()}, cents, itemType);
    return AwaitOutcome();
  }

  void Earn(int coins) {
    while (Sdk().GetCoins() < coins) ASSERT_EQ(WatchVideo(), "ok");
  }

  static bool IsVideoShown() { return Single<World>().Find("Sandbox/video") != nullptr; }

  std::string outcome;
  CoinsChangeData paid;
};

TEST_F(Sandbox, HasEveryMethodThatTheBridgeCalls) {
  for (const Operation& operation : AllOperations()) {
    operation.run();
    AwaitAnswer();
    // The log is taken after each operation, so a complaint is reported with the call that caused
    // it.
    EXPECT_THAT(TakeLog(), Each(Not(AnyOf(HasSubstr("Java:"), HasSubstr("Dropped"))))) << operation.javaCall;
  }
}

TEST_F(Sandbox, LoginAVideoAndAWithdrawalSurviveARestart) {
  ASSERT_EQ(LogIn(), "ok");
  Earn(3000);
  const int earned = Sdk().GetCoins();
  EXPECT_EQ(paid.totalNumber, earned);
  ASSERT_EQ(Withdraw(30), "ok");

  Restart();
  // 30 cents cost 3000 coins. The total below is in cents: 3456 coins earned give 3456 / 100 - 30
  // = 4.
  EXPECT_EQ(ReadLedger(), (sandbox::Ledger{earned - 3000, kWelcomeGift, 30}));
  EXPECT_EQ(Sdk().GetCoinsTotal(), earned / 100 - 30);
  std::vector<TxRecordData> records;
  Sdk().GetTxRecord({kNoOwner, [&](const TxRecordMissionData& answer) { records = answer.data; }});
  AwaitAnswer();
  EXPECT_THAT(records, ElementsAre(FieldsAre(HasSubstr("模拟"), 30, StartsWith("2026-01-0"), HasSubstr("未付款"))));
}

// Waiting for the thread would hide every race from the thread sanitizer.
TEST_F(Sandbox, AnswersAlsoArriveWhenNoFrameWaitsForThem) {
  config.isScripted = false;
  // With no video time and no frozen time, ten videos can follow one another without a wait.
  RestartWith(R"({"sandbox": {"videoSeconds": 0, "frozenTime": 0}})");
  Runtime::Current().log().setEnabled(false);
  ASSERT_EQ(LogIn(), "ok");
  for (int videos = 0; videos < 10; ++videos) {
    StartVideo(kHybridVideo);
    ASSERT_EQ(AwaitOutcome(), "ok");
  }
  ASSERT_EQ(Withdraw(30), "ok");
  EXPECT_EQ(ReadLedger().coins, paid.totalNumber - 3000);
}

TEST_F(Sandbox, RefusesWithdrawalsWithoutLoginAboveTheBalanceOrTwiceADay) {
  EXPECT_EQ(Withdraw(30, 2), "请先登录微信");
  LogIn();
  EXPECT_EQ(Withdraw(30), "余额不足");
  // Enough for the two withdrawals of item type 1 that succeed below, at 3000 coins each. Type 2
  // does not draw on the coins.
  Earn(6000);
  EXPECT_EQ(Withdraw(-30), "没有这个提现额度");
  EXPECT_EQ(Withdraw(30, 7), "没有这个提现额度");
  EXPECT_EQ(ReadLedger().withdrawnCents, 0);

  for (const int itemType : {1, 2}) {
    EXPECT_EQ(Withdraw(30, itemType), "ok");
    EXPECT_EQ(Withdraw(30, itemType), "该额度的提现次数已用完");
  }
  // The day of the last withdrawal is kept, so an earlier date is not a new day. The two days
  // added next lead to one day after the start.
  Time().SkipDate(-kDay);
  EXPECT_NE(Withdraw(30), "ok") << "turning the clock back brings nothing";
  Time().SkipDate(2 * kDay);
  EXPECT_EQ(Withdraw(30), "ok");
  EXPECT_NE(Withdraw(30, 2), "ok") << "the red packets' item comes once only";
  // Three succeeded at 30 cents each: both types on the first day, and type 1 once more on the
  // later one.
  EXPECT_EQ(ReadLedger().withdrawnCents, 90);
}

TEST_F(Sandbox, AWithdrawalThatCannotBeSavedFailsAndChangesNothing) {
  LogIn();
  const sandbox::Ledger before = ReadLedger();
  Database file = Database::Open(config.profileDir / "sandbox.db", "");
  // RAISE(FAIL) in SQLite does not undo earlier changes by itself, so the unchanged ledger shows
  // that the failed save has left nothing behind, first in memory and, after the restart, on disk.
  file.Execute("CREATE TRIGGER broken BEFORE INSERT ON withdrawals BEGIN SELECT RAISE(FAIL, 'disk full'); END");
  EXPECT_THAT(Withdraw(30, 2), HasSubstr("保存失败"));
  EXPECT_EQ(ReadLedger(), before);
  Restart();
  EXPECT_EQ(ReadLedger(), before);
}

TEST_F(Sandbox, AVideoStartsCoversTheGameAndPaysItsKindAtTheEnd) {
  bool hasStarted = false;
  StartVideo(kRedVideo);
  // Added after the request but still called, as the video does not start playing within
  // ShowCoinVideoAd() itself.
  Sdk().AddVideoSuccessPlayCallbackOnce({kNoOwner, [&] { hasStarted = true; }});
  Wait(2.5f);
  EXPECT_TRUE(hasStarted);
  EXPECT_EQ(Find("Sandbox/video/card/player/countDown").Get<Text>()->text(), "1");
  EXPECT_EQ(outcome, "no answer");
  Wait(0.7f);
  EXPECT_FALSE(IsVideoShown());
  EXPECT_THAT(ReadLedger(), FieldsAre(0, Gt(kWelcomeGift), 0));

  const auto redPackets = ReadLedger().redPacketNumber;
  WatchVideo(kCoinVideo);
  // The coins equal the payment reported to the callback, and the red packets stay as the first
  // video left them: each kind pays into its own balance.
  EXPECT_THAT(ReadLedger(), FieldsAre(AllOf(Gt(0), paid.number), redPackets, 0));
}

TEST_F(Sandbox, AVideoLeftEarlyFailsAndTheNextMustWaitForTheCoolDown) {
  StartVideo(kHybridVideo);
  Wait(1);
  ScriptedPointer().Tap(Find("Sandbox/video/btnLeaveVideo"));
  AwaitAnswer();
  EXPECT_THAT(outcome, HasSubstr("未看完"));
  // The cool-down also applies after a video that paid nothing.
  EXPECT_THAT(WatchVideo(), HasSubstr("太频繁"));
  EXPECT_EQ(ReadLedger(), (sandbox::Ledger{0, kWelcomeGift, 0}));
}

TEST_F(Sandbox, AFullScreenVideoNeverDisplacesOneThatPays) {
  int closed = 0;
  Sdk().AddFullScreenVideoClosed({kNoOwner, [&] { ++closed; }});
  StartVideo(kCoinVideo);
  // On the first pass the paying video is on screen, so the full-screen one is not shown and
  // nothing closes. By the second pass it has ended, and one closing is counted.
  for (const int expected : {0, 1}) {
    Sdk().ShowFullScreenVideoAd();
    Wait(3.2f);
    EXPECT_EQ(closed, expected);
  }
  EXPECT_EQ(outcome, "ok");
}

TEST_F(Sandbox, APaymentCanBeDoubledOnce) {
  EXPECT_EQ(Sdk().GetContinueNum(), 0);
  WatchVideo(kHybridVideo);
  const sandbox::Ledger once = ReadLedger();
  EXPECT_GT(Sdk().GetContinueNum(), 0);
  for (int attempt = 0; attempt < 2; ++attempt) {
    QOR::QorHB::PlayVideoAd(kHybridVideo, 1);
    Wait(3.2f);
  }
  // Coins start at 0 and simply double, but the gift is not part of the payment: with 500 paid,
  // 660'500 becomes 2 * 660'500 - 660'000 = 661'000. The second attempt adds nothing.
  EXPECT_EQ(ReadLedger(), (sandbox::Ledger{2 * once.coins, 2 * once.redPacketNumber - kWelcomeGift, 0}));
}

TEST_F(Sandbox, TheDailyCapLiftsNextDayWhenYesterdaysCoinsAreDue) {
  RestartWith(R"({"sandbox": {"dailyVideoCap": 3}})");
  int level = 0;
  Sdk().AddUserUpgrade({kNoOwner, [&](int reached) { level = reached; }});
  for (int i = 0; i < 3; ++i) EXPECT_EQ(WatchVideo(), "ok");
  EXPECT_EQ(level, 2);
  EXPECT_TRUE(Sdk().IsBeyondMax());
  EXPECT_THAT(WatchVideo(), HasSubstr("上限"));
  // Read before the date moves, because the next day this sum is due as yesterday's.
  const int promised = Sdk().GetTomorrowCoins();
  EXPECT_GT(promised, 0);

  Time().SkipDate(kDay);
  EXPECT_FALSE(Sdk().IsBeyondMax());
  Sdk().ReceiveAllYesterdayCoins({kNoOwner, [&](bool, const CoinsChangeData* change) { paid = *change; }});
  AwaitAnswer();
  EXPECT_EQ(paid.number, promised);
  EXPECT_EQ(Sdk().GetYesterdayRewardCoins(), 0);
}

TEST_F(Sandbox, SigningInTakesTwoVideosAndAMilestonePaysOnce) {
  std::vector<bool> results;
  SignTaskData state;
  Sdk().AddDoSignCallback({kNoOwner, [&](bool result) { results.push_back(result); }});
  Sdk().AddSignTaskCallback({kNoOwner, [&](const SignTaskData& data) { state = data; }});
  for (int videos = 1; videos <= 3; ++videos) {
    WatchVideo();
    EXPECT_EQ(state.alreadyViewAdCount, videos);
    Sdk().DoSign();
    AwaitAnswer();
  }
  // One attempt follows each video: the first comes a video too early, the second signs in, and
  // the third brings nothing more that day.
  EXPECT_THAT(results, ElementsAre(false, true, false));
  EXPECT_EQ(state.canCompletedCount, 1);

  // Four requests, of which one pays: the 20'000 are added once, although day 1 is asked for
  // twice.
  for (const int day : {1, 1, 2, 99}) Sdk().GetSignReward(day);
  AwaitAnswer();
  EXPECT_EQ(ReadLedger().redPacketNumber, kWelcomeGift + 20'000);
  EXPECT_THAT(state.listData.data.at(0), FieldsAre(2, _, _, 2, 1));
}

TEST_F(Sandbox, TheUserIsNewUntilTheRunAfterTheWelcomeGift) {
  Restart();
  EXPECT_EQ(Sdk().GetNewUserRedPacket(), kWelcomeGift);
  AwaitAnswer();
  // Taking the gift does not end the newcomer's state at once; it lasts until the next start. The
  // gift itself is not added again.
  EXPECT_TRUE(Sdk().IsNew());
  Restart();
  EXPECT_FALSE(Sdk().IsNew());
  EXPECT_EQ(Sdk().GetRedPacketNumber(), kWelcomeGift);
}

TEST_F(Sandbox, AnInstalledAppPaysOnceAndItsPicturesAreRealPngs) {
  RestartWith(R"({"build": {"shareUrl": "https://example.com/share"}})");
  // Both value() calls throw on text that is not Base64 or bytes that are not a picture, which
  // fails the test.
  const auto decode = [](const std::string& text) { return Bitmap::Decode(FromBase64(text).value()).value(); };
  const Bitmap qr = decode(Sdk().GetZxingStr());
  EXPECT_THAT(qr, FieldsAre(300, 300, AllOf(Contains(Pixel{0, 0, 0, 255}), Contains(Pixel{255, 255, 255, 255}))));

  const ApkInfoData app = Sdk().GetDLApkInfo().value().data.at(1);
  EXPECT_EQ(decode(app.apkIcon).width, 128);
  int rewards = 0;
  Sdk().AddAppInstallRewardCallback({kNoOwner, [&](const CoinsChangeData&) { ++rewards; }});
  Sdk().OnDLApkClicked(app.apkPkgName);
  Sdk().OnDLApkClicked(app.apkPkgName);
  AwaitAnswer();
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(Sdk().GetDLApkInfo().value().data.at(1).apkState, 1);
}

TEST_F(Sandbox, TheSwitchesMakeRequestsFailAndTofFollowsTheModel) {
  RestartWith(R"({"sandbox": {"loginFails": true, "videoFails": true, "withdrawFails": true, "hbModel": -1}})");
  EXPECT_EQ(LogIn(), "模拟登录失败");
  EXPECT_EQ(WatchVideo(), "模拟视频加载失败");
  EXPECT_EQ(Withdraw(30), "模拟提现失败");
  EXPECT_EQ(Sdk().Tof(), -1);
  // By itself the answer follows hbModel; a `tof` of its own takes precedence over the model.
  RestartWith(R"({"sandbox": {"hbModel": -1, "tof": 1}})");
  EXPECT_EQ(Sdk().Tof(), 1);
}

TEST_F(Sandbox, APushThatDoesNotFitIsRefused) {
  EXPECT_THROW(Push("IWxtxCallBack", "onFail", {"never given"}), Error);
  EXPECT_THROW(Push("ILoginCallBack", "onWhatever"), Error);
  EXPECT_THROW(Push("ILoginCallBack", "onFail"), Error);
  // The listener takes the level as a number, so a text does not fit.
  EXPECT_THROW(Push("listeners.UserUpgradeListener", "onUpgrade", {"two"}), Error);
}

TEST_F(Sandbox, TheLabelOutlastsScenesAndANoteFades) {
  // The label belongs to the sandbox and not to the scene, so it must still be found once the
  // scene is gone.
  Single<World>().DestroyScene();
  EXPECT_THAT(Find("Sandbox/footer/simulationLabel").Get<Text>()->text(), HasSubstr("不会支付"));
  Sdk().ShowCardAd(RedpacketCardAdType::Other);
  EXPECT_THAT(Find("Sandbox/note/label").Get<Text>()->text(), HasSubstr("广告"));
  Wait(2);
  EXPECT_FALSE(Single<World>().Find("Sandbox/note"));
}

}  // namespace
