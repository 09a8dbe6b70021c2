/*
 * Exercises the withdraw window with its item, server and rate panels, and the tips and alerts
 * around it, against the simulated SDK. A test first arranges a balance, by paid videos or by the
 * developer's overrides, and often hands a list straight to a panel; then it taps and compares
 * texts, toasts, recorded SDK calls and the ledger. A withdrawal runs from the button through a
 * video to the request "wxtx" and its answer, and the hub holds back further ones meanwhile.
 * Taking calls or sounds empties their record, so an unused Take discards what came before.
 */
#include <fmt/format.h>

#include <set>

#include "WithdrawTest.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Mixer.h"
#include "engine/host/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/RecyclingList.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "reward/SlowWithdrawals.h"
#include "reward/celebrations/UIFRBLuckTip.h"
#include "reward/economy/FRBDataManager.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/economy/Money.h"
#include "reward/events/RBEventManager.h"
#include "reward/gains/UIRBGainRedBag.h"
#include "reward/hub/E_RBAudioType.h"
#include "reward/hub/Sdk.h"
#include "reward/withdraw/UIFRBWithdrawTip.h"
#include "reward/withdraw/UIRBWithdrawCashRecord.h"
#include "reward/withdraw/UIRBWithdrawCashSuccAlert.h"
#include "reward/withdraw/UIRBWithdrawCashTip.h"
#include "reward/withdraw/UIWithdrawCashRoot.h"
#include "reward/withdraw/UIWithdrawCashRootWithItems.h"
#include "sandbox/Sandbox.h"
#include "sdk_bridge/wechat/WeChatDataManager.h"

using namespace engine;
using namespace DaxNative::Ads;
using namespace RBSDKWrapper;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

class Withdrawing : public WithdrawTest {
 protected:
  /// Behind the hub's back, so that no gain window comes up.
  void Earn(int cents) {
    // Each pass watches a whole video, so the balance may end above the cents asked for; tests
    // that need the exact figure read the ledger.
    while (Hub().money() < cents) {
      Sdk().ShowCoinVideoAd(VideoKind::kCoins, nullptr);
      WatchVideo();
    }
  }
  /// Gives the developer's overrides a server balance of that many cents.
  static void SetServerBalance(int cents) {
    FRBDataManager::I().setIsUseTestData(true);
    // The test amount is set to zero first, so that one left by an earlier call cannot enter the
    // coinsTotal() read next. The new amount is the difference to the goal: for 50 cents, 5000
    // coins, and a total of 660'000 it becomes -655'000, so it may well be negative.
    FRBDataManager::I().setFAmountTest(0);
    FRBDataManager::I().setFAmountTest(cents * kCoinsPerCent - FRBManagerServer::I().coinsTotal());
  }

  // The price in coins follows from the cents: 30 cents make a totalCount of 3000. With `times` at
  // 0 the amount is used up for today.
  static WithDrawJsonMissionData Item(int cents, int times) {
    return {.curMoney = cents, .status = 1, .itemType = kRealItem, .remainTimes = times, .totalCount = cents * 100};
  }
  void ListItems(const std::vector<WithDrawJsonMissionData>& items) {
    // The shared data and the panel get the same list; with just one of them set, code that reads
    // the other would work on different items.
    WeChatDataManager::withDrawMissionData().datas = items;
    ItemPanel().RefreshList(items);
    Step();
  }
  UIWithdrawCashRootWithItems& ItemPanel() { return *Find("itemPanel").Get<UIWithdrawCashRootWithItems>(); }
  SceneObject& Row(std::string_view panel, int index) { return *Find(panel).Find("goContent")->Child(index); }
  /// How a row of the item panel reads.
  struct Look {
    bool isOn, isChoosable;
    Color colour;
    bool operator==(const Look&) const = default;
    friend void PrintTo(const Look& look, std::ostream* out) {
      *out << fmt::format("[{}, {}, amount in ({:.2f}, {:.2f}, {:.2f})]", look.isOn ? "on" : "off",
                          look.isChoosable ? "choosable" : "used up", look.colour.r, look.colour.g, look.colour.b);
    }
  };
  std::vector<Look> ItemLooks() {
    std::vector<Look> looks;
    for (SceneObject* row : Find("itemPanel").Find("goContent")->children()) {
      // Rows kept from a longer list stay among the children but are inactive, and would add looks
      // that the player does not see.
      if (!row->activeSelf()) continue;
      const Toggle& toggle = *row->Get<Toggle>();
      looks.push_back({toggle.isOn(), toggle.interactable(), row->Find("txtValue")->Get<Text>()->color()});
    }
    return looks;
  }
  static std::vector<std::string> TextsIn(const SceneObject& object) {
    std::vector<std::string> texts;
    for (const Text* text : object.GetAllInChildren<Text>()) texts.push_back(text->text());
    return texts;
  }

  /// Taps withdraw, and runs up to the frame in which the paid video has sent the request.
  void SendWithdrawal() {
    Press("itemPanel/btnWithdrawCash");
    // Going frame by frame stops right after the request is out, so the caller can still act
    // before the answer comes. The bound of 300 frames turns a request that is not sent into a
    // failure instead of an endless loop.
    for (int frame = 0; frame < 300 && !Hub().isWithdrawing(); ++frame) Step();
    ASSERT_TRUE(Hub().isWithdrawing());
  }
};

TEST_F(Withdrawing, OnlyTheFirstVisitEverIsWelcomed) {
  const auto welcome = Contains(testing::HasSubstr("realWithdrawTip"));
  Open<UIRBWithdrawCash>(false);
  EXPECT_THAT(Audio().TakePlayed(), welcome);
  // The second visit falls into a new run, so the welcome has to be remembered in what is stored,
  // not in memory.
  Relaunch();
  Open<UIRBWithdrawCash>(false);
  EXPECT_THAT(Audio().TakePlayed(), Not(welcome));
}

TEST_F(Withdrawing, RealItemsShowTheirStateAndAreTakenFromTheSmallestUp) {
  Open<UIRBWithdrawCash>(false);
  // This record of 30 cents is what sets row 0 apart from row 1. Both have no times left, but row
  // 0 has been withdrawn, so it is gray and reads 明日再来, while row 1 shows its amount alone and can
  // still be chosen.
  WeChatDataManager::txRecordmissionData().data = {{.money = 30}};
  ListItems({Item(30, 0), Item(40, 0), Item(50, 2), Item(100, 1)});
  EXPECT_THAT(TextsIn(Row("itemPanel", 0)), ElementsAre("0.30元", "明日再来"));
  EXPECT_THAT(TextsIn(Row("itemPanel", 1)), ElementsAre("0.40元"));
  EXPECT_THAT(TextsIn(Row("itemPanel", 2)), ElementsAre("0.50元", "今日剩余2次"));
  pointer.Tap(Row("itemPanel", 0));
  // The choice stays on row 2, the smallest amount with times left.
  EXPECT_EQ(ItemPanel().GetSelectItem(), &Row("itemPanel", 2)) << "a gray row was chosen";

  const auto withdraw = [&](int row) {
    pointer.Tap(Row("itemPanel", row));
    Press("itemPanel/btnWithdrawCash");
    return TakeToast();
  };
  EXPECT_EQ(withdraw(1), "今日提现次数已用完，请提现其他额度!");
  // The row of 1.00 has a time left, but the one of 0.50 below it still has two, and amounts go
  // from the smallest up.
  EXPECT_EQ(withdraw(3), "请先提现上一档次额度!");
  // Nothing has been earned, so the right row ends in the tip about the balance. That comes before
  // the video: the player watches none for a withdrawal that cannot be paid.
  EXPECT_EQ(withdraw(2), "");
  EXPECT_EQ(TextOf("UIRBWithdrawCashTip/txtDesc"), "您的账户余额不足0.50元\n点击下方按钮获取更多现金吧");
  EXPECT_THAT(TakeCalls("playRewardedVideo"), IsEmpty());
}

TEST_F(Withdrawing, ARowListedAgainIsWhiteUnlessItsAmountIsUsedUp) {
  Open<UIRBWithdrawCash>(false);
  WeChatDataManager::txRecordmissionData().data = {{.money = 30}};
  ListItems({Item(30, 1), Item(40, 1), Item(50, 2)});
  // The second listing reuses the rows of the first, so each colour has to be set anew: row 0
  // turns gray, row 1 is now the smallest choosable amount, and row 2 is neither gray nor chosen.
  ListItems({Item(30, 0), Item(40, 1), Item(50, 2)});
  const auto colourOf = [&](int row) { return Row("itemPanel", row).GetAllInChildren<Text>().front()->color(); };
  constexpr float kGray = 171 / 255.0f;
  EXPECT_EQ(colourOf(0), (Color{kGray, kGray, kGray, 1}));
  EXPECT_EQ(colourOf(1), kWhite);
  EXPECT_EQ(colourOf(2), kWhite) << "a row that is not chosen";
}

TEST_F(Withdrawing, TheFirstListingColoursItsRowsAsEveryLaterOne) {
  Earn(30);
  Open<UIRBWithdrawCash>(false);
  SendWithdrawal();
  AwaitAnswer();
  Relaunch();  // so that the rows are new to a list with a chosen, a choosable and a used-up amount

  UIRBWithdrawCash& window = Open<UIRBWithdrawCash>(false);
  const std::vector<Look> first = ItemLooks();
  // The three assertions make sure that the list holds a chosen, a used-up and a merely choosable
  // row; without all of them the comparison at the end would prove less than it seems to.
  ASSERT_THAT(first, Contains(Field(&Look::isOn, true)));
  ASSERT_THAT(first, Contains(Field(&Look::isChoosable, false)));
  ASSERT_THAT(first, Contains(AllOf(Field(&Look::isOn, false), Field(&Look::isChoosable, true))));
  window.Close();
  Wait(kPopTime);
  Open<UIRBWithdrawCash>(false);
  EXPECT_EQ(ItemLooks(), first);
}

TEST_F(Withdrawing, RowsLeftFromALongerListAreNeitherShownNorWithdrawn) {
  Earn(30);
  Open<UIRBWithdrawCash>(false);
  ListItems({Item(20, 0), Item(30, 1)});
  // The 30 cents were the choosable row of the first listing, and the balance covers them. If the
  // hidden row still counted as chosen, the press below would send a request for it.
  ListItems({Item(20, 0)});
  EXPECT_THAT(TextsIn(*Seen("itemPanel/goContent")), ElementsAre("0.20元"));
  EXPECT_EQ(ItemPanel().GetSelectItem(), nullptr);
  Press("itemPanel/btnWithdrawCash");
  WatchVideo();
  EXPECT_THAT(TakeCalls("wxtx"), IsEmpty());
}

TEST_F(Withdrawing, ARefusalChangesNoBalanceAndTheNextTryIsSent) {
  Relaunch(R"({"sandbox": {"withdrawFails": true}})");
  Earn(30);
  Open<UIRBWithdrawCash>(false);
  // The snapshot is taken after earning. It must still hold after both attempts, so the videos
  // that lead up to a withdrawal may not add coins either.
  const sandbox::Ledger before = sandbox::ReadLedger();
  // The second pass shows that a refusal ends the hub's hold; if it did not, SendWithdrawal()
  // would get no further than the button.
  for (int attempt = 0; attempt < 2; ++attempt) {
    SendWithdrawal();
    AwaitAnswer();
    EXPECT_EQ(TakeToast(), "模拟提现失败");
    EXPECT_THAT(TakeCalls("wxtx"), SizeIs(1));
  }
  EXPECT_FALSE(IsOpen<UIRBWithdrawCashSuccAlert>());
  EXPECT_EQ(sandbox::ReadLedger(), before);
  EXPECT_EQ(TextOf("itemPanel/rnBalance"), RBManager::SwitchCentsToMoney(Hub().money()) + "元");
}

TEST_F(Withdrawing, ASecondTapOrRewardWhileOneIsUnderWayWithdrawsNothingMore) {
  // Twice the smallest amount, so that a lack of money cannot be what stops a second request.
  Earn(60);
  Open<UIRBWithdrawCash>(false);
  const Vec2 button = pointer.CenterOf(*Seen("itemPanel/btnWithdrawCash"));
  pointer.Tap(button);
  for (int frame = 0; frame < 300 && !Hub().isWithdrawing(); ++frame) {
    // Even passes press and odd ones release, so every pair is one more tap while the video is
    // coming up and playing.
    frame % 2 == 0 ? pointer.Down(button) : pointer.Up(button);
  }
  // A reward event that arrives while the request is under way must not be taken for the video
  // that pays for another withdrawal.
  RBEventManager::Dispatcher(RBEvents::ADRBSucc);
  Wait(5);
  EXPECT_THAT(TakeCalls("wxtx"), SizeIs(1));
  EXPECT_EQ(sandbox::ReadLedger().withdrawnCents, 30);
}

using WithdrawingLate = AnsweringWithdrawalsSlowly<Withdrawing>;

// The fixture holds each answer back until LetThrough() is called with the number of its
// withdrawal, counted from 0 in the order of sending. That lets the answer to the first arrive
// while the hub already waits for the second.
TEST_F(WithdrawingLate, ALateSuccessOfAWithdrawalGivenUpOnIsNotTakenForTheNewerOnesAnswer) {
  Earn(110);  // so that the next amount can still be withdrawn after the first
  Open<UIRBWithdrawCash>(false);
  SendWithdrawal();
  // After 30 seconds without an answer the hub gives up its hold. Before that, the next press
  // would only bring the queueing toast, as the third one does below.
  Wait(30);
  SendWithdrawal();
  TakeCalls("playRewardedVideo");
  Press("itemPanel/btnWithdrawCash");
  EXPECT_EQ(TakeToast(), "红包排队中，请稍后重试~");
  EXPECT_THAT(TakeCalls("playRewardedVideo"), IsEmpty());

  const int& succeeded = Count(RBEvents::WithDrawSucc);
  sdk->LetThrough(0);
  AwaitAnswer();
  EXPECT_EQ(succeeded, 1) << "the balances did not hear of the first one's success";
  EXPECT_EQ(TextOf("UIRBWithdrawCashSuccAlert/txtDesc"), "提现0.30元成功!") << "the first one's success was not told";
  // The hold belongs to the newer withdrawal. If the older one's answer ended it, a third request
  // could go out beside the second.
  EXPECT_TRUE(Hub().isWithdrawing());
  Wait(kPopTime);
  PressAndWait("UIRBWithdrawCashSuccAlert/btnBack");

  // The first withdrawal has used up the 30 cents for today, so the SDK refuses the second, and no
  // more than 30 cents leave the account.
  sdk->LetThrough(1);
  AwaitAnswer();
  EXPECT_EQ(TakeToast(), "该额度的提现次数已用完");
  EXPECT_FALSE(IsOpen<UIRBWithdrawCashSuccAlert>());
  EXPECT_EQ(sandbox::ReadLedger().withdrawnCents, 30);
  EXPECT_FALSE(Hub().isWithdrawing()) << "the newer withdrawal's own answer did not end its hold";
  // Drops the two requests already sent, so that the count below is of the new one alone. It goes
  // for the next amount, which the 80 cents or more that are left still cover.
  TakeCalls("wxtx");
  SendWithdrawal();
  EXPECT_THAT(TakeCalls("wxtx"), SizeIs(1));
}

TEST_F(WithdrawingLate, OnceAWithdrawalIsGivenUpOnTheScreenShowsWhatTheAccountHolds) {
  Earn(30);
  // Puts the HUD's balances beside the window, since both have to show the same sum.
  engine::LoadTemplate("reward/Balances")->Clone();
  UIRBWithdrawCash& window = Open<UIRBWithdrawCash>(false);
  SendWithdrawal();
  Wait(31);
  ASSERT_FALSE(Hub().isWithdrawing());
  const std::int64_t coins = sandbox::ReadLedger().coins;
  // The cents are cut off, not rounded: 12'345 coins give 12'345 / 10'000 = 1 yuan and 12'345 /
  // 100 % 100 = 23 cents, so 1.23元.
  const std::string left = fmt::format("{}.{:02}元", coins / kCoinsPerYuan, coins / kCoinsPerCent % 100);
  EXPECT_EQ(TextOf("real/amount"), left) << "the HUD";
  EXPECT_EQ(TextOf("itemPanel/rnBalance"), left) << "the window";
  EXPECT_EQ(Hub().coins(), coins);
  window.Close();
  Wait(kPopTime);
  Open<UIRBWithdrawCash>(false);
  EXPECT_EQ(TextOf("itemPanel/rnBalance"), left) << "the window opened again";
  EXPECT_THAT(Toasts(), IsEmpty());
  EXPECT_FALSE(IsOpen<UIRBWithdrawCashSuccAlert>()) << "nothing has answered";
}

/// How the SDK answers a withdrawal given up on, the first, and the same amount sent again after it, which it refuses.
struct LateAnswers {
  // GoogleTest makes it the end of the test's name, so it must be unique and hold nothing but
  // letters, digits and underscores.
  std::string name;
  /// The withdrawal whose answer comes at each step, counted from 0; one named again answers once more.
  std::vector<std::size_t> answers;
  friend void PrintTo(const LateAnswers& late, std::ostream* out) { *out << late.name; }
};

// The base already is a GoogleTest fixture, so WithParamInterface is added to it just to supply
// GetParam().
class AnsweredOutOfTurn : public AnsweringWithdrawalsSlowly<Withdrawing>,
                          public testing::WithParamInterface<LateAnswers> {};

TEST_P(AnsweredOutOfTurn, EachAnswerReachesOnlyItsOwnWithdrawal) {
  Earn(110);  // so that the next amount can still be withdrawn after the first
  engine::LoadTemplate("reward/Balances")->Clone();
  Open<UIRBWithdrawCash>(false);
  SendWithdrawal();
  Wait(30);
  SendWithdrawal();

  const int& succeeded = Count(RBEvents::WithDrawSucc);
  // Discards the sounds made so far, so that the count of success sounds below covers the answers
  // alone.
  Audio().TakePlayed();
  std::set<std::size_t> answered;
  std::vector<std::string> told;
  for (const std::size_t withdrawal : GetParam().answers) {
    // insert() reports whether the number is new. For {0, 0, 1} this lets the first answer
    // through, repeats it, and then lets the second through.
    answered.insert(withdrawal).second ? sdk->LetThrough(withdrawal) : sdk->Repeat(withdrawal);
    AwaitAnswer();
    // Copied before TakeToast(), which gives back just the newest toast and waits the others out;
    // a doubled toast would otherwise go unnoticed.
    std::ranges::copy(Toasts(), std::back_inserter(told));
    TakeToast();
    if (!IsOpen<UIRBWithdrawCashSuccAlert>()) continue;
    told.push_back(TextOf("UIRBWithdrawCashSuccAlert/txtDesc"));
    Wait(kPopTime);
    PressAndWait("UIRBWithdrawCashSuccAlert/btnBack");
  }
  const bool isFirstHeard = answered.contains(0);
  std::vector<std::string> expected{"该额度的提现次数已用完"};
  // The refusal is expected in every case, and the success stands before or after it as the
  // answers come: {1, 0} gives refusal, success; {0, 0, 1} gives success, refusal, with nothing
  // for the repeated answer; {1} gives the refusal alone.
  if (isFirstHeard)
    expected.insert(GetParam().answers.front() == 0 ? expected.begin() : expected.end(), "提现0.30元成功!");
  EXPECT_EQ(told, expected) << "each answer is told once, the first one's too";
  EXPECT_EQ(std::ranges::count(Audio().TakePlayed(), E_RBAudioType::withdrawSucc), isFirstHeard ? 1 : 0);
  EXPECT_FALSE(Hub().isWithdrawing()) << "the refusal did not end the hold";
  EXPECT_EQ(succeeded, isFirstHeard ? 1 : 0);
  if (isFirstHeard) {
    const std::int64_t coins = sandbox::ReadLedger().coins;
    const std::string left = fmt::format("{}.{:02}元", coins / kCoinsPerYuan, coins / kCoinsPerCent % 100);
    EXPECT_EQ(TextOf("itemPanel/rnBalance"), left) << "the window's balance";
    EXPECT_EQ(TextOf("real/amount"), left) << "the HUD's balance";
  }
  TakeCalls("wxtx");
  SendWithdrawal();
  EXPECT_THAT(TakeCalls("wxtx"), SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(GivenUpOn, AnsweredOutOfTurn,
                         testing::Values(LateAnswers{"TheRefusalFirst", {1, 0}}, LateAnswers{"TheFirstNever", {1}},
                                         LateAnswers{"TheFirstTwice", {0, 0, 1}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Withdrawing, AWindowThatIsGoneBeforeItsAnswersDoesNoHarm) {
  // 80 cents are what the last two rounds withdraw together, 30 and then 50.
  Earn(80);
  // Opened without the Open() helper, whose wait would let the window receive its answers before
  // it is closed.
  UIRBWithdrawCash& window = *UIManager::Instance()->OpenWindow<UIRBWithdrawCash>();
  window.Open(false);
  window.Close();
  Wait(0.2f);
  EXPECT_FALSE(IsOpen<UIRBWithdrawCash>());

  Open<UIRBWithdrawCash>(false);
  Press("itemPanel/btnWithdrawCash");
  // Closed before the video has paid. The seven seconds outlast the video, whose reward then finds
  // no open window and must send nothing.
  window.Close();
  Wait(7);
  EXPECT_THAT(TakeCalls("wxtx"), IsEmpty()) << "the video paid while the window was closed";

  Open<UIRBWithdrawCash>(false);
  SendWithdrawal();
  // Here the request is already out, so closing cannot stop it, and the success still has to be
  // told.
  window.Close();
  Wait(3);
  EXPECT_EQ(TextOf("UIRBWithdrawCashSuccAlert/txtDesc"), "提现0.30元成功!");

  Open<UIRBWithdrawCash>(false);
  SendWithdrawal();
  // Goes further than closing: the window object itself is gone when the answer comes. The
  // withdrawal still counts, 30 + 50 = 80.
  window.object().DestroyNow();
  Wait(1);
  EXPECT_EQ(sandbox::ReadLedger().withdrawnCents, 80);
}

TEST_F(Withdrawing, TheVideoButtonsGoWhenTheDaysVideosAreUsedUp) {
  Relaunch(R"({"sandbox": {"dailyVideoCap": 1}})");
  Open<UIRBWithdrawCash>(false);
  // The root is 320 high with the video button and 200 without it, so the panel closes the gap
  // that the button leaves.
  EXPECT_EQ(Seen("serverPanel/withdrawBtnRoot")->transform().size().y, 320);
  Press("serverPanel/btnAd");
  WatchVideo();
  EXPECT_FALSE(Seen("itemPanel/btnAd"));
  EXPECT_FALSE(Seen("serverPanel/btnAd"));
  EXPECT_EQ(Seen("serverPanel/withdrawBtnRoot")->transform().size().y, 200);
}

TEST_F(Withdrawing, TheHigherTiersOnlyTellWhatTheyAsk) {
  Hub().isOwnWithdrawItems = false;
  Earn(1);
  Hub().UserUpgrade(27);
  Open<UIRBWithdrawCash>(false);
  EXPECT_EQ(TextOf("ratePanel/txtTip"), "用户等级27级，5%可全部提现至微信");
  EXPECT_EQ(TextOf("ratePanel/UIWithdrawCashItem3/txtValue"), fmt::format("{:.2f}元", Hub().coins() / 100.0));
  Press("ratePanel/btnWithdrawCash");
  EXPECT_EQ(TakeToast(), "您未达到最小提现金额:0.3元");

  Press("ratePanel/UIWithdrawCashItem1");
  // The label is not capped at the goal: level 27 against a needed 26 reads 27/26. The toast names
  // the tier's condition even though it is met.
  EXPECT_EQ(TextOf("ratePanel/progress/bar/label"), "27/26");
  Press("ratePanel/btnWithdrawCash");
  EXPECT_EQ(TakeToast(), "用户等级达到26级,提现比例提升至5%");
  Press("ratePanel/UIWithdrawCashItem0");
  EXPECT_FALSE(Seen("ratePanel/progress"));
  Press("ratePanel/btnWithdrawRule");
  EXPECT_TRUE(IsOpen<UIWithdrawRateRule>());
}

TEST_F(Withdrawing, AnOrdinaryServerEntryNamesEachConditionInTurnAndNeverPays) {
  Open<UIRBWithdrawCash>(false);
  const auto list = [&](int loginDays, int needLevel) {
    const WithDrawJsonMissionFalseData entry{
        .amount = 3000, .number = 300000, .needLevel = needLevel, .alreadyLoginDays = loginDays, .needLoginDays = 5};
    // Goes in by the callback that takes the server's answer, so the panel lists these entries as
    // if the server had sent them.
    FRBManagerServer::I().RedPacketWithdrawalItemsCallback({{entry, {.amount = 5000, .number = 500000}}});
    Step();
  };
  const auto withdraw = [&] {
    Press("serverPanel/btnWithdrawCash");
    return TakeToast();
  };

  // 3000 cents are exactly the 300'000 coins of the first entry, so the balance is no obstacle
  // until it is lowered by a cent further down.
  SetServerBalance(3000);
  list(2, 10);
  EXPECT_THAT(TextsIn(*Seen("serverPanel/goContent")), ElementsAre("30元", "今日剩余1次", "50元", "今日剩余1次"));
  EXPECT_THAT(TextsIn(*Seen("serverPanel/goRuleRoot")), ElementsAre("累计登录", "2/5", "天", "80.00%"));
  // Two of five login days are done, so three are missing. The level is missing too, but login
  // days are named first.
  EXPECT_EQ(withdraw(), "您还需要登陆3天才能提现\n点击下方按钮获取更多红包吧~");

  list(5, 10);
  EXPECT_THAT(TextsIn(*Seen("serverPanel/goRuleRoot")), ElementsAre("玩家等级达到10级", "90.00%"));
  EXPECT_EQ(withdraw(), "您的玩家等级达到10级才能提现\n点击下方按钮获取更多红包吧~");

  list(5, 0);
  EXPECT_EQ(Seen("serverPanel/goRuleRoot/bar/fill")->Get<Image>()->fillAmount(), 0.9f);
  EXPECT_EQ(withdraw(), "");
  EXPECT_THAT(TakeCalls("playRewardedVideo"), IsEmpty());

  // Choosing the second entry changes the explanation, yet the first has to be withdrawn before
  // it.
  pointer.Tap(Row("serverPanel", 1));
  Step();
  EXPECT_EQ(TextOf("serverPanel/txtWithdrawValue"), "50元提现说明:");
  EXPECT_EQ(TextOf("serverPanel/txtWithdrawTip"), "余额达到50元即可提现");
  EXPECT_EQ(withdraw(), "请先提现上一档次额度!");

  // One cent less than the entry asks for is enough to bring the tip about the balance.
  SetServerBalance(2999);
  list(5, 0);
  withdraw();
  EXPECT_EQ(TextOf("UIRBWithdrawCashTip/txtDesc"), "您的账户余额不足30.00元\n点击下方按钮获取更多现金吧");
}

TEST_F(Withdrawing, TheTipForAServerEntryAdvisesByWhatIsMissingAndByItsButton) {
  const struct {
    WithDrawJsonMissionFalseData entry;
    int videos;
    bool hasVideoButton;
    std::string message, caption;
  } cases[] = {
      {{.number = 10000}, 0, false, "您的账户余额不足1.00元\n通过玩游戏获取更多现金吧", "知道了"},
      {{.needLevel = 9, .needLoginDays = 2},
       0,
       true,
       "您还需要登陆2天才能提现\n点击下方按钮获取更多红包吧~",
       "直接领红包"},
      {{.needLevel = 9}, 0, false, "您的玩家等级达到9级才能提现\n通过玩游戏获取更多红包吧~", "知道了"},
      {{.adWatchedCount = 3}, 1, true, "再观看2次红包广告即可提现", "直接领红包"},
      {{.number = 3000, .adWatchedCount = 3},
       3,
       true,
       "您的当前余额已达到0.30元，\n您可以直接点击下方直接领现金按钮快速提现！",
       "直接提现"},
      {{}, 3, true, "", ""},
  };
  // 50 cents are 5000 coins: too few for the first case's 10'000, enough for the 3000 of the case
  // that offers the withdrawal.
  SetServerBalance(50);
  for (const auto& [entry, videos, hasVideoButton, message, caption] : cases) {
    // The message counts what is missing: an entry that asks for 3 videos with 1 watched wants 2
    // more. With all 3 watched and the coins there, the button withdraws directly.
    FRBDataManager::I().setAdNum_special(videos);
    // The setting decides which of the two buttons is shown, and with it whether the message sends
    // the player to the button or back to the game.
    Hub().adConfig.isShowFreeRBState = hasVideoButton;
    UIRBWithdrawCashTip& tip = Open<UIRBWithdrawCashTip>(entry);
    EXPECT_EQ(TextOf("UIRBWithdrawCashTip/txtDesc"), message);
    EXPECT_EQ(TextOf(hasVideoButton ? "btnAd" : "btnConfirm"), caption) << message;
    EXPECT_FALSE(Seen(hasVideoButton ? "btnConfirm" : "btnAd"));
    // Each case starts from a new tip; the last one expects empty texts and would otherwise find
    // those of the case before.
    tip.object().DestroyNow();
  }
}

TEST_F(Withdrawing, TheServerTipWithdrawsOnceTheSpecialEntrysVideosAreWatched) {
  const struct {
    WithDrawJsonMissionFalseData entry;
    int videos;
    // The ad point tells what the video is for. It is the withdrawal's only if the entry asks for
    // videos, all are watched, and the 5000 coins cover it; 2 of 3 videos, no videos asked for, or
    // 5001 coins lead to the ordinary gain. The login days and level of the first case do not
    // matter here.
    std::string_view adPoint;
  } cases[] = {
      {{.number = 3000, .needLevel = 9, .needLoginDays = 2, .adWatchedCount = 3}, 3, RBAdType::FRedBagWithdraw},
      {{.number = 3000, .adWatchedCount = 3}, 2, RBAdType::WithDrawTip_AdGain},
      {{.number = 3000}, 3, RBAdType::WithDrawTip_AdGain},
      {{.number = 5001, .adWatchedCount = 3}, 3, RBAdType::WithDrawTip_AdGain},
  };
  for (const auto& [entry, videos, adPoint] : cases) {
    SCOPED_TRACE(fmt::format("{} coins, {} videos", entry.number, videos));
    SetServerBalance(50);
    FRBDataManager::I().setAdNum_special(videos);
    UIRBWithdrawCashTip& tip = Open<UIRBWithdrawCashTip>(entry);
    Press("UIRBWithdrawCashTip/btnAd");
    EXPECT_TRUE(Hub().IsTargetAd(adPoint));
    WatchVideo();
    UIManager::Instance()->GetWindow<UIRBGainRedBag>(false);
    tip.object().DestroyNow();
  }
}

TEST_F(Withdrawing, ATipBuriedByTheWindowOpeningAgainIsClosedAndCannotOutliveIt) {
  Earn(30);
  UIRBWithdrawCash& window = Open<UIRBWithdrawCash>(false);
  Open<UIRBWithdrawCashTip>(Item(30, 1));
  ASSERT_EQ(TextOf("UIRBWithdrawCashTip/btnAd"), "直接提现");
  // Opening the window again lifts it above the tip, which would stay open out of sight if it were
  // not closed with it.
  Open<UIRBWithdrawCash>(false);
  EXPECT_FALSE(IsOpen<UIRBWithdrawCashTip>());
  window.Close();
  EXPECT_FALSE(IsOpen<UIRBWithdrawCashTip>());
}

TEST_F(Withdrawing, TheServerTipsStayWhereTheyStandAmongTheWindows) {
  const auto isBehindTheWindow = [this]<class Tip>(Tip& tip) {
    tip.Close();
    Wait(kPopTime);
    const UIRBWithdrawCash& window = Open<UIRBWithdrawCash>(false);
    EXPECT_EQ(&Open<Tip>(), &tip);
    // A lower sibling index is drawn earlier and so lies behind. The tip must be open as well,
    // since a closed one would keep a low index too.
    const bool isBehind = IsOpen<Tip>() && tip.object().siblingIndex() < window.object().siblingIndex();
    tip.Close();
    Wait(kPopTime);
    return isBehind;
  };
  EXPECT_TRUE(isBehindTheWindow(Open<UIFRBLuckTip>()));
  EXPECT_TRUE(isBehindTheWindow(Open<UIFRBWithdrawTip>()));
}

TEST_F(Withdrawing, TheSupportContactIsForWithdrawalsOfAYuan) {
  // 100 cents are the least that show the contact; 99, further down, hide it.
  Open<UIRBWithdrawCashSuccAlert>(100);
  Press("UIRBWithdrawCashSuccAlert/btnCopy");
  EXPECT_EQ(TakeToast(), "复制成功");
  EXPECT_EQ(Single<Platform>().clipboard(), Hub().GetQQ());
  Press("UIRBWithdrawCashSuccAlert/btnBack");
  Wait(1);
  Open<UIRBWithdrawCashSuccAlert>(99);
  EXPECT_FALSE(Seen("UIRBWithdrawCashSuccAlert/goQQRoot"));
}

TEST_F(Withdrawing, AThousandRecordsScrollThroughAFewRowsAndReopenAtTheTop) {
  Json records = Json::array();
  for (int cents = 1; cents <= 1000; ++cents)
    records.push_back({{"money", cents}, {"date", "今天"}, {"state", "成功"}});
  const auto open = [&]() -> UIRBWithdrawCashRecord& {
    // Sent first, it is taken for the answer.
    sandbox::Push("com.rumo.ITxRecordCallBack4Vexo", "onCallBack", Json::array({records.dump()}));
    return Open<UIRBWithdrawCashRecord>();
  };
  UIRBWithdrawCashRecord& window = open();
  const RecyclingList& list = *window.object().GetInChildren<RecyclingList>();
  ASSERT_EQ(list.itemCount(), 1000);

  // The position runs from 1, the top, to 0, the bottom, in steps small enough that rows have to
  // be recycled all the way down.
  for (int step = 200; step >= 0; --step) {
    list.scrollView().setVerticalNormalizedPosition(static_cast<float>(step) / 200);
    Step();
  }
  EXPECT_THAT(TextsIn(list.ShownItem(999)->object()), ElementsAre("成功", "今天", "+10.00元"));
  // A thousand records may not make more than 12 row objects.
  EXPECT_LE(list.scrollView().content().childCount(), 12);

  Press("UIRBWithdrawCashRecord/btnClose");
  open();
  // Row 0 has an object only while it is in view, so this fails if the list keeps its place at the
  // bottom.
  ASSERT_TRUE(list.ShownItem(0));
  EXPECT_THAT(TextsIn(list.ShownItem(0)->object()), Contains("+0.01元"));
}

TEST_F(Withdrawing, TheBalanceTipLeadsToTheWindow) {
  SetServerBalance(1234);
  Open<UIFRBWithdrawTip>();
  EXPECT_EQ(TextOf("UIFRBWithdrawTip/sum/number"), "12.34");
  Press("UIFRBWithdrawTip/btnWithdraw");
  Wait(1);
  EXPECT_FALSE(IsOpen<UIFRBWithdrawTip>());
  EXPECT_EQ(TextOf("serverPanel/rnBalance"), "12.34元");
}

TEST_F(Withdrawing, TheDevelopersPanelSendsEachServerRequest) {
  Build(R"(<object name="TestFRB" include="withdraw/TestFRB"/>)", &Find("windows"));
  Step();
  Press("TestFRB/btnSwitch");
  Step();
  const std::pair<const char*, const char*> requests[] = {{"btnWithdrawReward", "getRedPacketReward"},
                                                          {"btnWithdrawList", "getRedPacketWithdrawalItems"},
                                                          {"btnSignList", "getSignTask4Vexo"},
                                                          {"btnSignReward", "getSignReward"},
                                                          {"btnSign", "doSign"}};
  for (const auto& [button, method] : requests) {
    // Drops calls of the same method made before, by opening the panel for instance, so that just
    // this press is counted.
    TakeCalls(method);
    Press(button);
    EXPECT_THAT(TakeCalls(method), SizeIs(1)) << button;
  }
}

}  // namespace
