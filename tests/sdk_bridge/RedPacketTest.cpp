/*
 * Plays the red packet module through its windows in a small scene, and checks what the player
 * sees, what is stored and what is reported to Java. Relaunch restarts the engine, moves the clock
 * to a chosen day and hour, launches the scene and starts the ad wrapper, so state that outlives
 * it comes from the preferences record or the sandbox database. An offer answers through a
 * callback that fills the outcomes, while reports are read back from the recorded Java calls. The
 * waits between presses let windows open, videos end and money be collected.
 */
#include <fmt/format.h>

#include <limits>
#include <tuple>

#include "app_support/AppTest.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Json.h"
#include "engine/java/Java.h"
#include "engine/storage/Database.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/time/TimeStamp.h"
#include "foundation/windows/UIManager.h"
#include "reward/events/RBEvents.h"
#include "sandbox/Sandbox.h"
#include "sdk_bridge/ads/RPAdManagerWrapper.h"
#include "sdk_bridge/red_packet/LotteryData.h"
#include "sdk_bridge/red_packet/RedpacketManager.h"
#include "sdk_bridge/red_packet/windows/UIGetMoney.h"
#include "sdk_bridge/red_packet/windows/UIGetRedpacket.h"
#include "sdk_bridge/red_packet/windows/UIQuestBoard.h"
#include "sdk_bridge/red_packet/windows/UIWithdraw.h"

using namespace DaxNative::RedPacket;
using namespace DaxUtils::TimeStamp;
using namespace engine;
using namespace testing;
using DaxNative::Ads::RPAdManagerWrapper;

namespace {

// Counted in days since 1 January 1970, as the record counts its day: 1 January 2024 is 19723, and
// 64 days later is 5 March.
constexpr std::int64_t kFifthOfMarch2024 = 19787;
constexpr const char* kRecordKey = "recpacket_data";

/// A launch into a scene that has nothing but a window host, with the SDK started.
class RedPacket : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    WriteResource("scenes/Host.xml", R"(<scene><object name="host"><Canvas/><UIManager/></object></scene>)");
  }

  /// `day` counts from 5 March 2024.
  void Relaunch(int day = 0, double hour = 10) {
    Restart();
    // SkipDate moves by a difference, so the present time is subtracted to land on an absolute
    // one; a target in the past gives a negative skip. This comes before the launch, where the
    // tests expect a new day to be noticed.
    Time().SkipDate((kFifthOfMarch2024 + day) * MillisecondPerDay + std::llround(hour * MillisecondPerHour) - Now());
    Launch("Host");
    RPAdManagerWrapper::Instance().Init(true);
  }

  static RedpacketManager& Module() { return RedpacketManager::Instance(); }
  static RedpacketData& Data() { return RedpacketManager::redpacketData(); }
  static Json Saved() { return Json::parse(Prefs().GetString(kRecordKey)); }

  static std::string QuestPart(int quest, const char* part) { return fmt::format("quest{}/{}", quest, part); }
  /// Opens the quest board, and gives its cells names to be found by.
  void ShowQuests() {
    Module().ShowQuestBoard();
    // A cell's place among its siblings is the quest's index, so quest3 belongs to questStep[3].
    for (SceneObject* cell : Seen("quests")->children()) cell->setName(fmt::format("quest{}", cell->siblingIndex()));
    Wait(kPopTime);
  }
  void Offer(bool isFree) {
    // A packet that is opened answers true; one that is turned down, refused or left without its
    // video answers false.
    Module().ShowRedpacket({kNoOwner, [this](bool isOpened) { outcomes.push_back(isOpened); }}, "过关红包", isFree);
    Wait(0.5f);
  }
  void Collect() {
    Wait(1.5f);
    Press("UIGetMoney/btnGain");
    Wait(0.1f);
    // The button is pressed again a moment later, so every use of this helper covers a repeated
    // press too; the tests that count outcomes would notice a second answer.
    Press("UIGetMoney/btnGain");
    Wait(2.5f);
    EXPECT_FALSE(Seen("UIGetMoney"));
  }
  void WatchAndCollect(std::string_view button) {
    Press(button);
    // Long enough for a video to run to its end. A free packet has none, but the wait does it no
    // harm.
    Wait(3.2f);
    Collect();
  }

  // Taking the recorded calls removes them, so a test sees what was reported since it last asked.
  // Of a customerEvent the first argument is kept, of a closeEvent the method's name, and other
  // calls are dropped.
  static std::vector<std::string> TakeReports() {
    std::vector<std::string> reports;
    for (const JavaCall& call : Single<Java>().calls().Take()) {
      if (call.method == "customerEvent") reports.push_back(std::get<std::string>(call.arguments[0]));
      if (call.method == "closeEvent") reports.push_back(call.method);
    }
    return reports;
  }

  std::vector<bool> outcomes;
};

TEST_F(RedPacket, TheDayChangesAtThreeInTheMorning) {
  Relaunch(0, 2.5);
  // Half past two still belongs to the day before, and a launch then stores no record. Half an
  // hour later the record is there, with 5 March as its day.
  EXPECT_FALSE(Prefs().HasKey(kRecordKey));
  Relaunch(0, 3);
  EXPECT_EQ(Saved()["dataInitalDay"], kFifthOfMarch2024);
  Data().todayPassLevel = 5;
  Module().CompleteQuest(1);
  ASSERT_TRUE(Module().SignDaily());

  // None of these begins a new day: late on the same one, just before three on the next, and a
  // clock set back to 4 March. The sign-in stays used and the claimed step stays claimed.
  for (const auto& [day, hour] : {std::pair{0, 23.0}, {1, 2.99}, {-1, 12.0}}) {
    Relaunch(day, hour);
    EXPECT_FALSE(Module().SignDaily());
    EXPECT_EQ(Data().questStep[1], 1);
  }
  Relaunch(1, 3);
  EXPECT_THAT(Module().GetQuestValueList(), Each(0));
  EXPECT_THAT(Data().questStep, Each(0));
  EXPECT_TRUE(Module().SignDaily());
  // The number of signed days survives the change of day, unlike the day's own counts, so the
  // second sign-in brings it to 2.
  EXPECT_EQ(Saved()["dailyDay"], 2);
}

TEST_F(RedPacket, AnyStoredRecordLeavesWorkingBoards) {
  // Broken text, a wrong type, lists that are too short or too long and numbers out of range are
  // tried in turn. The day 99999 lies after the launch's own, so the stored values are not cleared
  // as those of a past day would be, and they reach the boards.
  for (const char* record : {"{broken", R"({"questStep":"none"})", R"({"questStep":[]})", R"({"dailyDay":-3})",
                             R"({"dataInitalDay":99999,"dailyDay":7,"questStep":[-4,99]})",
                             R"({"dataInitalDay":99999,"questStep":[0,0,0,0,0,0,1,1,1]})"}) {
    SCOPED_TRACE(record);
    Prefs().SetString(kRecordKey, record);
    Relaunch();
    ShowQuests();
    EXPECT_EQ(TextOf(QuestPart(0, "TextTitle")), "累计在线5分钟");
    // Quest 3 leads to the sign-in board, so the odd values of dailyDay are covered as well.
    PressAndWait(QuestPart(3, "Button"));
    EXPECT_FALSE(Seen("day1/Sign"));
    // Whatever length was stored, the record is written back with six steps.
    EXPECT_EQ(Saved()["questStep"].size(), 6);
  }
}

TEST_F(RedPacket, ACountStoredAtTheLimitOfAnIntIsBroughtIntoRangeBeforePlayIsAddedToIt) {
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr int kLeast = std::numeric_limits<int>::min();
  // In the first row the play time is bounded to 1,000,000,000; the clock then adds 60 seconds and
  // the other calls 60 more, which gives 1,000,000,120. In the second it is bounded to
  // -1,000,000,000, and the clock's -60 cancels the other 60.
  for (const auto& [stored, clockMillis, played] :
       {std::tuple{kMost, 60'000, 1'000'000'120}, {kLeast, -60'000, -1'000'000'000}}) {
    SCOPED_TRACE(stored);
    Restart();  // the last board's record is kept as it closes
    Prefs().SetString(kRecordKey, fmt::format(R"({{"dataInitalDay":99999,"todayPlaySeconds":{0},"redpacketCount":{0},
        "todayOpenRedpacket":{0},"todayPassLevel":{0},"todayBuyItem":{0},"todayRequestWithdraw":{0},"dailyDay":-3,
        "questStep":[-4,0,0,0,0,0]}})",
                                              stored));
    Relaunch();
    Module().StartRecord("game");
    Time().SkipDate(clockMillis);  // the player sets the clock back, the second time
    Module().EndRecord("game");
    UIManager::Instance()->OpenWindow<UIQuestBoard>()->TestIII();
    UIManager::Instance()->OpenWindow<UIGetRedpacket>()->GiveUpRedpacket();

    // These counts are bounded above only: the largest int becomes 1,000,000,000 before the 1 is
    // added, while the smallest has room for it and just goes up by one.
    const int added = stored == kMost ? 1'000'000'001 : kLeast + 1;
    EXPECT_EQ(Data().todayPlaySeconds, played);
    EXPECT_EQ(Data().redpacketCount, added);
    EXPECT_EQ(Data().todayOpenRedpacket, added);
    EXPECT_EQ(Data().todayPassLevel, added);
    EXPECT_EQ(Data().todayBuyItem, added);
    // A count is brought into range when it is added to, not when it is loaded, so this one comes
    // through unchanged.
    EXPECT_EQ(Data().todayRequestWithdraw, stored);  // nothing adds to it
    EXPECT_EQ(Data().dailyDay, -3);
    EXPECT_EQ(Data().questStep[0], -4);
  }
}

TEST_F(RedPacket, AnOpenedPacketPaysOnceAndIsReportedWhenItsMoneyIsCollected) {
  Relaunch();
  for (bool isFree : {true, false}) {
    Offer(isFree);
    Press("UIGetRedpacket/btnGain");
    // A free packet opens without a video, so a short wait can catch its button still on screen;
    // the other has to sit out the video first.
    Wait(isFree ? 0.05f : 3.1f);
    if (const SceneObject* again = Seen("UIGetRedpacket/btnGain")) pointer.Tap(*again);
    // Opening alone gives no answer yet: the callback waits until the money window has been
    // collected and closed.
    EXPECT_THAT(outcomes, IsEmpty());
    Collect();
    EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(true));
    EXPECT_FALSE(Seen("UIGetRedpacket"));
  }
  EXPECT_THAT(TakeReports(), ElementsAre("openhb", "openhb"));
  EXPECT_EQ(Data().todayOpenRedpacket, 2);

  // The ledger counts coins, 10,000 to the yuan. The label and the stored money are both derived
  // from it, so 25,000 coins would read 2.50.
  const auto coins = sandbox::ReadLedger().coins;
  EXPECT_GT(coins, 0);
  EXPECT_EQ(Find("host").FindBelow("balance")->Get<Text>()->text(), fmt::format("当前金额: {:.2f}元", coins / 1e4));
  EXPECT_FLOAT_EQ(Saved()["money"], coins / 1e4f);
  Relaunch();
  EXPECT_EQ(Data().coins, coins);
}

TEST_F(RedPacket, OnlyAPlayerWithMoreThanTwentyYuanMayTurnAPacketDown) {
  // At 10,000 coins to the yuan these are 20.00 and 20.01, so the limit itself does not yet allow
  // closing.
  for (int coins : {200'000, 200'100}) {
    Relaunch();
    // Written between two launches, so that the second one starts from the changed balance.
    Database::Open(config.profileDir / "sandbox.db", "").Run("REPLACE INTO figures VALUES ('coins', ?)", coins);
    Relaunch();
    Offer(false);
    // Even the richer player has no close button at first; it appears within the next 2.6 seconds.
    EXPECT_FALSE(Seen("UIGetRedpacket/btnClose"));
    Wait(2.6f);
    EXPECT_EQ(Seen("UIGetRedpacket/btnClose") != nullptr, coins > 200'000);
  }
  // The loop ended with the richer player, whose offer is still open here.
  PressAndWait("UIGetRedpacket/btnClose");
  EXPECT_THAT(outcomes, ElementsAre(false));
  EXPECT_THAT(TakeReports(), ElementsAre("closehb", "closeEvent"));
  EXPECT_EQ(Data().redpacketCount, 1);
}

TEST_F(RedPacket, WhatAnOfferCountedIsKeptBeforeTheGameCanEnd) {
  struct Way {
    bool isFree;
    const char* button;
    // Totals for the day rather than the round: all rounds share one day and one record, so the
    // counts carry on from row to row.
    int opened, turnedDown;
  };
  Relaunch();
  Relaunch();  // the new user's gift is stored by now
  Database::Open(config.profileDir / "sandbox.db", "").Run("REPLACE INTO figures VALUES ('coins', 300000)");
  for (const auto& [isFree, button, opened, turnedDown] :
       {Way{true, "btnGain", 1, 0}, {false, "btnGain", 2, 0}, {false, "btnClose", 2, 1}}) {
    SCOPED_TRACE(button);
    Relaunch();
    Offer(isFree);
    Wait(2.6f);
    if (std::string_view(button) == "btnClose") {
      PressAndWait("UIGetRedpacket/btnClose");
    } else {
      WatchAndCollect("UIGetRedpacket/btnGain");
    }
    // Restarting right after the answer shows that the counts had already been stored by then.
    Relaunch();
    EXPECT_EQ(Data().todayOpenRedpacket, opened);
    EXPECT_EQ(Data().redpacketCount, turnedDown);
    EXPECT_TRUE(Data().hasGetFirstBigRedpacket);
  }
}

TEST_F(RedPacket, TheWindowsMakeNoSoundButTheQuestBoardsClick) {
  Relaunch();
  // Empties the list of played sounds, so that whatever the launch played does not count.
  Single<Mixer>().TakePlayed();
  Offer(true);
  WatchAndCollect("UIGetRedpacket/btnGain");
  Module().ShowDailyBoard();
  Wait(kPopTime);
  PressAndWait("UIDailyBoard/btnClose");
  Module().ShowWithdraw();
  Wait(kPopTime);
  PressAndWait("UIWithdraw/btnClose");
  EXPECT_THAT(Single<Mixer>().TakePlayed(), IsEmpty());

  ShowQuests();
  PressAndWait(QuestPart(0, "Button"));
  EXPECT_THAT(Single<Mixer>().TakePlayed(), ElementsAre("click", "click"));
}

TEST_F(RedPacket, OnlyTheFirstPressOfAnOfferCountsEvenInTheSameFrame) {
  struct Presses {
    bool isFree;
    const char* first;
    const char* second;
    int payments;
    bool isOpened;
  };
  Relaunch();
  Relaunch();  // the new user's gift is stored by now
  Database::Open(config.profileDir / "sandbox.db", "").Run("REPLACE INTO figures VALUES ('coins', 300000)");
  // In the third row the second press is on the close button: a packet that has been opened can no
  // longer be turned down, so it pays and answers true.
  for (const auto& [isFree, first, second, payments, isOpened] : {Presses{true, "btnGain", "btnGain", 1, true},
                                                                  {false, "btnGain", "btnGain", 1, true},
                                                                  {true, "btnGain", "btnClose", 1, true},
                                                                  {false, "btnClose", "btnClose", 0, false}}) {
    SCOPED_TRACE(fmt::format("{} {} {}", isFree ? "free" : "video", first, second));
    Relaunch();
    // The record outlives the relaunch, so the count is compared with that of the round's start
    // and not with 0.
    const int turnedDown = Data().redpacketCount;
    int paid = 0;
    RPAdManagerWrapper::Instance().AddMoneyChangeCallback({kNoOwner, [&paid](float, float) { ++paid; }});
    Offer(isFree);
    // By now the close button has appeared too, which the rows that press it rely on.
    Wait(2.6f);
    const ScriptedPointer quick{[] {}};  // both taps reach the next frame, as a quick finger's can
    for (const char* button : {first, second}) quick.Tap(ScriptedPointer::CenterOf(Find(button)));
    Step();
    Wait(3.2f);
    if (isOpened) Collect();
    Wait(kPopTime);
    EXPECT_EQ(paid, payments);
    EXPECT_THAT(outcomes, ElementsAre(isOpened));
    outcomes.clear();
    EXPECT_EQ(Data().redpacketCount - turnedDown, isOpened ? 0 : 1);
  }
}

TEST_F(RedPacket, AFailedVideoClosesTheOfferAndSignsNobodyIn) {
  UseSettings(R"({"sandbox": {"videoFails": true}})");
  Relaunch();
  Offer(false);
  PressAndWait("UIGetRedpacket/btnGain");
  EXPECT_THAT(outcomes, ElementsAre(false));
  EXPECT_FALSE(Seen("UIGetRedpacket"));

  Module().ShowDailyBoard();
  Wait(0.5f);
  PressAndWait("btnSign");
  // The day is still unsigned after the failed video, so the player may try again.
  EXPECT_TRUE(Module().CanDailySign());
  EXPECT_FALSE(Seen("UIGetMoney"));
}

TEST_F(RedPacket, ASceneWithoutWindowsRefusesTheOffer) {
  // Without Relaunch there is no scene with a UIManager to open the window in. The caller still
  // gets its answer, and at once.
  Offer(true);
  EXPECT_THAT(outcomes, ElementsAre(false));
}

TEST_F(RedPacket, TheSignInQuestLeadsToItsBoardAndIsThenClaimedOnce) {
  Relaunch();
  ShowQuests();
  // The record holds six steps, but the sixth quest has no visible cell on the board.
  EXPECT_FALSE(Seen("quest5"));
  EXPECT_EQ(TextOf(QuestPart(3, "Button")), "去完成");
  PressAndWait(QuestPart(3, "Button"));
  WatchAndCollect("btnSign");
  EXPECT_EQ(TextOf("btnSign"), "已签到");
  EXPECT_TRUE(Seen("day1/Sign"));
  EXPECT_FALSE(Seen("day2/Sign"));
  PressAndWait("UIDailyBoard/btnClose");

  EXPECT_TRUE(Module().CheckQuestTips());
  ShowQuests();
  EXPECT_EQ(TextOf(QuestPart(3, "Button")), "领取");
  WatchAndCollect(QuestPart(3, "Button"));
  EXPECT_EQ(TextOf(QuestPart(3, "Button")), "已完成");
  EXPECT_FALSE(Module().CheckQuestTips());
  // A press on a finished quest has to do nothing: its step stays at 1 and no sixth report appears
  // below.
  PressAndWait(QuestPart(3, "Button"));
  PressAndWait("UIQuestBoard/btnClose");
  EXPECT_EQ(Saved()["questStep"][3], 1);
  EXPECT_THAT(TakeReports(), ElementsAre("renwu", "meiriqiandao", "qiandao", "renwu", "lingqu"));
}

TEST_F(RedPacket, AQuestIsClaimedStepByStepAndKeepsItsLastTarget) {
  int changes = 0;
  DaxEvents::GlobalEvent::Listen(RBSDKWrapper::RBEvents::OnQuestRefresh, Callback<>{kNoOwner, [&] { ++changes; }});
  // Quest 4 asks for one request first and then for two. With 1 the first step is claimed once,
  // and the same 1 is too little for the next; 9 claims that one, after which no step is left to
  // claim.
  for (const auto& [requests, isClaimed] : {std::pair{0, false}, {1, true}, {1, false}, {9, true}, {9, false}}) {
    Data().todayRequestWithdraw = requests;
    Module().CheckQuestChange();
    EXPECT_EQ(Module().CompleteQuest(4), isClaimed);
  }
  EXPECT_TRUE(Module().IsCompleteQuest(4));
  // With both steps claimed the target stays at the last one, 2, instead of running past the end.
  EXPECT_EQ(Module().GetQuestTotalList()[4], 2);
  EXPECT_EQ(changes, 2);
}

TEST_F(RedPacket, WhatIsMissingForAWithdrawalStaysBetweenACentAndTheWhole) {
  Relaunch();
  // The gap is 100 less the total, held between 0.01 and 100: 40.5 leaves 59.50, 99.995 leaves
  // half a cent that shows as 0.01, 120 would be negative and shows 0.01 too, and -5 would give
  // 105 and shows 100.00.
  for (const auto& [total, missing] : {std::pair{40.5f, "59.50"}, {99.995f, "0.01"}, {120, "0.01"}, {-5, "100.00"}}) {
    UIManager::Instance()->OpenWindow<UIGetMoney>()->Init(1.5f, total, {}, false);
    EXPECT_EQ(TextOf("missing"), fmt::format("还差{}元可提现", missing));
  }
}

TEST_F(RedPacket, ACollectUnderWayFinishesThoughTheMoneyWindowIsOpenedAgain) {
  Relaunch();
  int closes = 0;
  const Callback<> counted{kNoOwner, [&closes] { ++closes; }};
  UIGetMoney& window = *UIManager::Instance()->OpenWindow<UIGetMoney>();
  window.Init(1.5f, 10, counted, false);
  Wait(1.5f);
  Press("UIGetMoney/btnGain");
  // Initialised anew in the middle of collecting. Both calls share one counter, so a single close
  // shows that the collection under way ran to its end and answered once.
  window.Init(0.5f, 11, counted, false);
  Wait(2.6f);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(Seen("UIGetMoney"));
}

TEST_F(RedPacket, TheWithdrawWindowOnlyEverAnswersWithATip) {
  Relaunch();
  std::vector<std::string> tips;
  DaxEvents::GlobalEvent::Listen(RBSDKWrapper::RBEvents::OnShowRPTips,
                                 Callback<std::string>{kNoOwner, [&](std::string tip) { tips.push_back(tip); }});
  Module().ShowWithdraw({kNoOwner, [&] { tips.push_back("closed"); }});
  Wait(0.5f);
  EXPECT_EQ(TextOf("amount3"), "500元");
  // The order matters: the first withdrawal is refused for want of the agreement, which userRule
  // then gives, so the second gets as far as the balance and fails there.
  for (const char* button : {"btnWithdraw", "userRule", "amount2", "btnWithdraw", "btnRecord", "btnClose"}) {
    PressAndWait(button);
  }
  EXPECT_THAT(tips, ElementsAre("请阅读并同意用户协议，才能提现", "账户余额不足，提现失败", "暂无提现记录", "closed"));
  EXPECT_EQ(Find("host").FindBelow("amounts")->Get<UIMoneySelectionTab>()->curIndex, 2);
}

TEST_F(RedPacket, OnlyTheGamesOwnTimerCountsAsPlayAndItRoundsToEven) {
  Relaunch(0, 7 + 8 / 60.0 + 9 / 3600.0);
  EXPECT_EQ(Module().GetNowTime(), "2024-03-05     07:08:09 ");
  EXPECT_EQ(Module().EndRecord("game"), 0);
  // Time under another tag is returned but not added. 2.5 seconds round to 2 and 3.5 to 4, which
  // makes 6 in all; rounding halves up would give 7. The returned milliseconds stay unrounded.
  for (const auto& [tag, millis, played] : {std::tuple{"menu", 1500, 0}, {"game", 2500, 2}, {"game", 3500, 6}}) {
    Module().StartRecord(tag);
    Time().SkipDate(millis);
    EXPECT_EQ(Module().EndRecord(tag), millis);
    EXPECT_EQ(Data().todayPlaySeconds, played);
  }
}

TEST_F(RedPacket, EachOfTheLotterysTablesIsWholeAfterALaunch) {
  Relaunch();
  const auto& [first, phone60, phone95, cash90] = LotteryData::Lists();
  for (const auto& stages : {first, phone60, phone95, cash90}) {
    // The stages' probabilities are percentages of one draw, so a table that lost or gained a
    // stage would miss 100.
    int percent = 0;
    for (const LotteryStage& stage : stages) percent += stage.probability;
    EXPECT_EQ(percent, 100);
  }
}

}  // namespace
