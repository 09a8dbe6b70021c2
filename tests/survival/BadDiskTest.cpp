#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "engine/reflect/Enum.h"
#include "foundation/windows/UIManager.h"
#include "game/App.h"
#include "game/level/GameData.h"
#include "game/save/DataManager.h"
#include "reward/economy/FRBDataManager.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/economy/Money.h"
#include "reward/extras/UIFRBExtraGainRB.h"
#include "reward/extras/UIFRBTurntable.h"
#include "reward/gains/UIRBGainRedBag.h"
#include "reward/hub/RBAdType.h"
#include "reward/hub/RBManager.h"
#include "reward/offers/UIFRBIntelligentForecast.h"
#include "reward/offers/UIRBPassLvRedBag.h"
#include "sandbox/Sandbox.h"
#include "sdk_bridge/ads/RPAdManagerWrapper.h"
#include "sdk_bridge/red_packet/RedpacketManager.h"
#include "support/DiskTroubles.h"
#include "survival/SurvivalTest.h"

namespace {

using namespace engine;
using RBSDKWrapper::FRBDataManager;
using RBSDKWrapper::FRBManagerServer;
using RBSDKWrapper::kCoinsPerCent;
using RBSDKWrapper::RBManager;
using testing::AllOf;
using testing::Contains;
using testing::ContainsRegex;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;
namespace fs = std::filesystem;

constexpr float kVideoTime = 4.5f;  // and its answer
/// A spin of the turntable, the burst where it stops, and the prize's answer.
constexpr float kSpinTime = 12;
constexpr std::string_view kCannotKeep = "模拟账户保存失败，请稍后重试";

enum class Damage { FlippedBit, Garbage, CutShort, Emptied, Deleted };
/// The whole profile, or only the account that the sandbox keeps there, or only the game's preferences.
enum class Trouble { FullDisk, ReadOnly, ReadOnlyAccount, ReadOnlyPreferences };

class BadDisk : public SurvivalTest {
 protected:
  void SetUp() override {
    Start();
    bot.ReachBoard();
    const Progress newcomer = Progress::Now();
    Earn();
    earned = Progress::Now();
    ASSERT_GT(earned.level, newcomer.level);
    ASSERT_GT(earned.coins, newcomer.coins);
  }

  /// Passes a level and asks for a gift, without the play that leads up to them.
  void Earn() {
    App::GameData().NextLv();
    DaxNative::Ads::RPAdManagerWrapper::Instance().GetRedPacketReward();
    Step(3);
  }

  /// The game must start with what was earned, say what is wrong, and pay no coin that it cannot keep.
  void ExpectToPlayUnsaved() {
    Start();
    EXPECT_EQ(Progress::Now(), earned);
    bot.ReachBoard();
    Earn();
    EXPECT_EQ(Progress::Now().level, earned.level + 1);
    EXPECT_EQ(Progress::Now().coins, earned.coins);
    EXPECT_THAT(TakeNotices(), UnorderedElementsAre(ContainsRegex("Cannot save to .*preferences.db"),
                                                    ContainsRegex("Cannot save to .*sandbox.db")));
  }

  /// Makes `folder` the profile of the next start, and ends the game.
  void EndAndRestore(const TempDir& folder) {
    runtime.reset();
    fs::remove_all(config.profileDir);
    fs::copy(folder.path(), config.profileDir);
  }

  void Inflict(Damage damage, const fs::path& file) {
    std::string bytes = (std::stringstream() << std::ifstream(file).rdbuf()).str();
    // Most of a page is unused, so aim at a byte that holds something.
    const std::size_t place = bytes.find_first_not_of('\0', chance.Int(0, std::ssize(bytes)));
    const auto rest = std::span(bytes).subspan(place == bytes.npos ? 0 : place);
    switch (damage) {
      case Damage::FlippedBit: rest.front() ^= static_cast<char>(1 << chance.Int(0, 8)); break;
      case Damage::Garbage:
        for (char& byte : rest | std::views::take(chance.Int(2, 5000))) byte = static_cast<char>(chance.Bits());
        break;
      case Damage::CutShort: bytes.resize(bytes.size() - rest.size()); break;
      case Damage::Emptied: bytes.clear(); break;
      case Damage::Deleted: fs::remove(file); return;
    }
    std::ofstream(file) << bytes;
  }

  /// The line beside the simulation label.
  static bool IsSaveTroubleShown() { return Single<World>().Find("Sandbox/footer/saveTrouble") != nullptr; }

  /// Once the trouble is over, the line goes at the next try, and a level and a gift earned then outlast a restart.
  void ExpectToSaveAgain() {
    Wait(1.1f);
    EXPECT_FALSE(IsSaveTroubleShown());
    bot.ReachBoard();
    const Progress before = Progress::Now();
    Earn();
    const Progress saved = Progress::Now();
    EXPECT_GT(saved.level, before.level);
    EXPECT_GT(saved.coins, before.coins);
    Start();
    EXPECT_EQ(Progress::Now(), saved);
  }

  /// Ends the game, and gives what it said on standard error as it ended.
  std::string EndAndListen() {
    testing::internal::CaptureStderr();
    runtime.reset();
    return testing::internal::GetCapturedStderr();
  }

  /// Starts afresh in that trouble, reaches a board and passes a level; `meanwhile` runs before the trouble ends.
  void EarnIn(Trouble trouble, const std::function<void()>& meanwhile);
  /// Starts afresh, reaches a board and passes a level, all of which is saved; then the trouble begins, and `meanwhile`
  /// runs before it ends.
  void EarnThenMeet(Trouble trouble, const std::function<void()>& meanwhile);

  /// What the player is told when the account cannot keep what would be paid.
  static void ExpectToBeToldBeforeAVideo() {
    EXPECT_FALSE(Seen("Sandbox/video")) << "a video that could not be kept was played";
    EXPECT_THAT(TextsOnScreen(), Contains(kCannotKeep));
  }

  /// Opens the sign-in window and watches the videos that today's sign-in asks for.
  void WatchTheVideosToSignIn() {
    PressAndWait("cash/btnSign");
    for (int video = 0; video < 2; ++video) {
      Press("UISignFRBServer/btnAd");
      bot.LeaveWindowsUntil("the gain", IsOpen<UIRBGainRedBag>);
      bot.LeaveWindowsUntil("its end", [] { return !IsOpen<UIRBGainRedBag>(); });
      Wait(kVideoTime);
    }
  }

  /// How many of the toasts on screen say `message`. A toast stays for about two seconds.
  static std::ptrdiff_t Toasts(std::string_view message) { return std::ranges::count(TextsOnScreen(), message); }

  Progress earned;
};

/// A full disk or a read-only profile, while it lasts.
class DiskTrouble {
 public:
  DiskTrouble(Trouble trouble, const fs::path& profile) {
    // Room for what the test itself writes, and none for a page of the stores.
    if (trouble == Trouble::FullDisk) fullDisk.emplace(1024);
    if (trouble == Trouble::ReadOnly) denial.emplace(profile, fs::perms{0222});
    if (trouble == Trouble::ReadOnlyAccount) denial.emplace(profile, fs::perms{0222}, "sandbox.db");
    if (trouble == Trouble::ReadOnlyPreferences) denial.emplace(profile, fs::perms{0222}, "preferences.db");
  }

 private:
  std::optional<FullDisk> fullDisk;
  std::optional<Denial> denial;
};

void BadDisk::EarnIn(Trouble trouble, const std::function<void()>& meanwhile) {
  runtime.reset();
  const DiskTrouble disk(trouble, config.profileDir);
  Start();
  bot.ReachBoard();
  Earn();
  meanwhile();
}

void BadDisk::EarnThenMeet(Trouble trouble, const std::function<void()>& meanwhile) {
  runtime.reset();
  Start();
  bot.ReachBoard();
  Earn();
  const DiskTrouble disk(trouble, config.profileDir);
  meanwhile();
}

TEST_F(BadDisk, AGameThatStartsOnAFullDiskCatchesUpOnceThereIsRoom) {
  const TempDir killed;
  fs::copy(config.profileDir, killed.path());
  EndAndRestore(killed);
  {
    const FullDisk fullDisk;
    ExpectToPlayUnsaved();
  }
  Earn();
  Wait(1.1f);
  const Progress caughtUp = Progress::Now();
  EXPECT_GT(caughtUp.coins, earned.coins);
  Start();
  EXPECT_EQ(Progress::Now(), caughtUp);
}

TEST_F(BadDisk, ADiskThatFillsInTheMiddleOfAWriteLosesNothingThatWasSavedOrPaid) {
  const auto logSize = static_cast<int>(fs::file_size(config.profileDir / "sandbox.db-wal"));
  {
    const FullDisk fullDisk(logSize + chance.Int(0, 30'000));
    for (int i = 0; i < 20; ++i) Earn();
    EXPECT_THAT(TakeNotices(), Contains(HasSubstr("Cannot save")).Times(2));
    earned.coins = Progress::Now().coins;
    runtime.reset();
  }
  Start();
  EXPECT_TRUE(Progress::Now().Includes(earned)) << Progress::Now();
  EXPECT_EQ(Progress::Now().coins, earned.coins);
  EXPECT_THAT(TakeNotices(), IsEmpty());
}

TEST_F(BadDisk, AReadOnlyProfileIsPlayedAndLeftAsItWas) {
  runtime.reset();
  {
    const Denial denial(config.profileDir, fs::perms{0222});
    ExpectToPlayUnsaved();
    runtime.reset();
  }
  Start();
  EXPECT_EQ(Progress::Now(), earned);
}

TEST_F(BadDisk, NoDamageToOneFileLosesAnything) {
  const TempDir killed, closed;
  fs::copy(config.profileDir, killed.path());
  runtime.reset();
  fs::copy(config.profileDir, closed.path());

  for (const std::string store : {"preferences.db", "sandbox.db"}) {
    for (const auto& [profile, suffix] : {std::pair{&closed, ""}, {&closed, ".spare"}, {&killed, "-wal"}}) {
      using enum Damage;
      for (const Damage damage : {FlippedBit, Garbage, CutShort, Emptied, Deleted}) {
        SCOPED_TRACE(fmt::format("{}{}: {}", store, suffix, EnumName(damage)));
        EndAndRestore(*profile);
        Inflict(damage, config.profileDir / (store + suffix));
        Start();
        EXPECT_EQ(Progress::Now(), earned);
        const std::vector<std::string> notices = TakeNotices();
        EXPECT_THAT(notices, Each(HasSubstr(store + " is damaged")));
        EXPECT_EQ(fs::exists(config.profileDir / (store + ".damaged-1")), notices.size() == 1);
      }
    }
  }
  bot.ReachBoard();
}

TEST_F(BadDisk, WhileTheProfileCannotBeWrittenALineOnScreenSaysSo) {
  EXPECT_FALSE(IsSaveTroubleShown());
  for (const Trouble trouble : {Trouble::FullDisk, Trouble::ReadOnly, Trouble::ReadOnlyAccount}) {
    SCOPED_TRACE(EnumName(trouble));
    EarnIn(trouble, [this] {
      EXPECT_TRUE(IsSaveTroubleShown());
      EXPECT_EQ(TextOf("Sandbox/saveTrouble"), "进度暂时无法保存");
      Wait(2);
      EXPECT_TRUE(IsSaveTroubleShown()) << "the retries failed too";
    });
    Wait(1.1f);
    EXPECT_FALSE(IsSaveTroubleShown());
  }
}

TEST_F(BadDisk, AStoreThatWasReadOnlySavesForGoodOnceItCanBeWrittenAgain) {
  const TempDir ended;
  runtime.reset();
  fs::copy(config.profileDir, ended.path());
  const FileModesApply asAUser;  // after the trouble too
  for (const Trouble trouble : {Trouble::ReadOnlyPreferences, Trouble::ReadOnlyAccount}) {
    for (const bool isMendedInPlay : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, mended {}", EnumName(trouble), isMendedInPlay ? "in play" : "after the end"));
      EndAndRestore(ended);
      EarnIn(trouble, [&] {
        EXPECT_TRUE(IsSaveTroubleShown());
        if (!isMendedInPlay) runtime.reset();
      });
      if (!isMendedInPlay) Start();
      ExpectToSaveAgain();
    }
  }
}

TEST_F(BadDisk, AVideoThatCouldNotBePaidIsRefusedBeforeItPlaysAndCountsNothing) {
  const TempDir earlier;
  fs::copy(config.profileDir, earlier.path());
  // With real red bags, and with virtual ones alone, whose videos pay nothing of themselves.
  for (const auto& [settings, trouble] : {std::pair{"{}", Trouble::FullDisk},
                                          {"{}", Trouble::ReadOnly},
                                          {"{}", Trouble::ReadOnlyAccount},
                                          {R"({"sandbox": {"hbModel": -1}})", Trouble::FullDisk},
                                          {R"({"sandbox": {"hbModel": -1}})", Trouble::ReadOnlyAccount}}) {
    SCOPED_TRACE(fmt::format("{} {}", settings, EnumName(trouble)));
    UseSettings(settings);
    EndAndRestore(earlier);
    EarnIn(trouble, [this] {
      const Progress unpaid = Progress::Now();
      PressAndWait("cash/btnSign");
      Press("UISignFRBServer/btnAd");
      Step();
      EXPECT_FALSE(Seen("Sandbox/video")) << "a video that could not pay was played";
      EXPECT_THAT(TextsOnScreen(), Contains("模拟账户保存失败，请稍后重试"));
      Wait(kVideoTime);
      EXPECT_FALSE(IsOpen<UIRBGainRedBag>());
      EXPECT_EQ(TextOf("txtSignToday"), "(观看广告0/2)");
      EXPECT_EQ(Progress::Now(), unpaid);
    });
    Wait(1.1f);
    Press("UISignFRBServer/btnAd");
    bot.LeaveWindowsUntil("the gain", IsOpen<UIRBGainRedBag>);
    EXPECT_EQ(TextOf("txtSignToday"), "(观看广告1/2)") << "the video did not count once the account could be saved";
    bot.ReachBoard();
  }
}

TEST_F(BadDisk, OnlyWhatTheAccountMustKeepIsRefusedBeforeItsVideoWheneverTheTroubleBeganAndNoWindowWaits) {
  const TempDir earlier;
  fs::copy(config.profileDir, earlier.path());
  const auto signInVideo = [this] {
    PressAndWait("cash/btnSign");
    Press("UISignFRBServer/btnAd");
    Step();
    ExpectToBeToldBeforeAVideo();
    Wait(kVideoTime);
    EXPECT_EQ(TextOf("txtSignToday"), "(观看广告0/2)");
  };
  // Too little for the smallest withdrawal, as for a new player, so the window offers a video to earn the rest.
  const auto withdrawVideo = [this] {
    PressAndWait("cash/btnWithdraw");
    PressAndWait("itemPanel/btnWithdrawCash");
    Press("UIRBWithdrawCashTip/btnAd");
    Step();
    ExpectToBeToldBeforeAVideo();
  };
  const auto forecast = [this] {
    UIManager::Instance()->OpenWindow<UIFRBIntelligentForecast>()->Open(RBSDKWrapper::RBAdType::FullScreenVideo_Other);
    Wait(2);
    ExpectToBeToldBeforeAVideo();
  };
  // The prop is kept by the game, whose own store can still be written; the video that was watched for it only goes
  // uncounted.
  const auto propVideo = [this] {
    App::DataManager().PropDirty(E_PropType::Knife, -App::DataManager().GetPropNumByType(E_PropType::Knife));
    PressAndWait("btnKnife");
    Press("btnAd");
    Step();
    EXPECT_TRUE(Seen("Sandbox/video"));
    Wait(2 * kVideoTime);
    EXPECT_EQ(TextOf("btnKnife/badge"), "3");
    PressAndWait("cash/btnSign");
    EXPECT_EQ(TextOf("txtSignToday"), "(观看广告0/2)") << "a count that the account cannot keep";
  };
  const auto freeRedPacket = [this] {
    DaxNative::RedPacket::RedpacketManager::Instance().ShowRedpacket(nullptr, "过关红包", true);
    Wait(0.5f);
    Press("UIGetRedpacket/btnGain");
    Wait(1);
    ASSERT_TRUE(Seen("UIGetMoney")) << "the offer waits for a red packet that nobody will give";
    EXPECT_EQ(TextOf("UIGetMoney/gain"), "0.00<size=99>元</size>");
    EXPECT_FALSE(Seen("UIGetRedpacket"));
  };
  const struct {
    const char* name;
    std::string_view settings;
    bool isFromTheStart;  // a file that is open can still be written once its rights are taken away
    Trouble trouble;
    std::function<void()> play;
  } cases[] = {
      {"the sign-in video", "{}", false, Trouble::FullDisk, signInVideo},
      {"the withdraw video", "{}", false, Trouble::FullDisk, withdrawVideo},
      {"the forecast's full-screen video", R"({"sandbox": {"hbModel": -1}})", false, Trouble::FullDisk, forecast},
      {"a video for a prop", "{}", true, Trouble::ReadOnlyAccount, propVideo},
      {"a free red packet", "{}", false, Trouble::FullDisk, freeRedPacket},
  };
  for (const auto& [name, settings, isFromTheStart, trouble, play] : cases) {
    SCOPED_TRACE(name);
    UseSettings(settings);
    EndAndRestore(earlier);
    isFromTheStart ? EarnIn(trouble, play) : EarnThenMeet(trouble, play);
  }
}

// However the game came to take no real red bag, the server pays for the video, and the account must keep that.
TEST_F(BadDisk, AVideoThatTheServerWouldPayForIsRefusedBeforeItPlaysWhateverTurnedRealRedBagsOff) {
  const TempDir earlier;
  fs::copy(config.profileDir, earlier.path());
  const auto openPassLevelRedBag = [this] {
    UIManager::Instance()->OpenWindow<UIRBPassLvRedBag>()->Open(UIRBPassLvRedBag::E_RBPopUpType::PassLv, true);
    Wait(0.5f);
    Press("UIRBPassLvRedBag/btnOpen");
    Step();
    ExpectToBeToldBeforeAVideo();
    Wait(kVideoTime);
    EXPECT_TRUE(IsOpen<UIRBPassLvRedBag>()) << "the offer closed as if its video had been watched";
  };
  const struct {
    std::string_view settings;
    bool isTestDataWithoutTof;
  } cases[] = {
      {R"({"build": {"type": "Build06"}, "sandbox": {"tof": 0}})", false},
      {R"({"build": {"type": "Build11"}, "sandbox": {"tof": 0}})", false},
      {"{}", true},
  };
  for (const auto& [settings, isTestDataWithoutTof] : cases) {
    SCOPED_TRACE(isTestDataWithoutTof ? "the developer's test data without TOF" : settings);
    UseSettings(settings);
    EndAndRestore(earlier);
    if (isTestDataWithoutTof) {
      Start();
      FRBDataManager::I().setIsUseTestData(true);
      FRBDataManager::I().setIsTofTrue(false);
      FRBDataManager::I().CheckSave();
    }
    EarnThenMeet(Trouble::FullDisk, openPassLevelRedBag);
  }
}

TEST_F(BadDisk, TroubleThatBeginsWhileAForecastsFullScreenVideoPlaysIsToldAndCountsNothing) {
  UseSettings(R"({"sandbox": {"hbModel": -1}})");
  runtime.reset();
  Start();
  bot.ReachBoard();
  Earn();
  const sandbox::Ledger before = sandbox::ReadLedger();
  UIManager::Instance()->OpenWindow<UIFRBIntelligentForecast>()->Open(RBSDKWrapper::RBAdType::FullScreenVideo_Other);
  Wait(2);
  ASSERT_TRUE(Seen("Sandbox/video"));
  const DiskTrouble disk(Trouble::FullDisk, config.profileDir);
  Wait(kVideoTime);
  EXPECT_THAT(TextsOnScreen(), Contains("模拟账户保存失败，请稍后重试"));
  EXPECT_EQ(sandbox::ReadLedger(), before);
}

// The red-packet module's money comes with a video or as a gift; either, refused, opens no packet and signs nobody in.
TEST_F(BadDisk, ARedPacketThatTheAccountCannotKeepIsToldAndCountsNothing) {
  using DaxNative::RedPacket::RedpacketManager;
  const TempDir earlier;
  fs::copy(config.profileDir, earlier.path());
  const auto signIn = [this] {
    RedpacketManager::Instance().ShowDailyBoard();
    Wait(0.5f);
    Press("UIDailyBoard/btnSign");
    Step();
    ExpectToBeToldBeforeAVideo();
    Wait(kVideoTime);
    EXPECT_FALSE(RedpacketManager::redpacketData().hasDailySigned);
  };
  const auto videoPacket = [this] {
    RedpacketManager::Instance().ShowRedpacket(nullptr, "过关红包", false);
    Wait(0.5f);
    Press("UIGetRedpacket/btnGain");
    Step();
    ExpectToBeToldBeforeAVideo();
    Wait(kVideoTime);
    EXPECT_FALSE(Seen("UIGetMoney"));
  };
  const auto freePacket = [this] {
    RedpacketManager::Instance().ShowRedpacket(nullptr, "过关红包", true);
    Wait(0.5f);
    Press("UIGetRedpacket/btnGain");
    Step(3);
    // A gift of money that the SDK refuses comes as one of nothing, which gives no reason.
    EXPECT_THAT(TextsOnScreen(), Contains("红包排队中，请稍后重新尝试~"));
    Wait(1);
    ASSERT_TRUE(Seen("UIGetMoney"));
    EXPECT_EQ(TextOf("UIGetMoney/gain"), "0.00<size=99>元</size>");
    bot.LeaveWindowsUntil("the money window closes", [] { return !Seen("UIGetMoney"); });
  };
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"the daily sign-in", signIn}, {"a packet for a video", videoPacket}, {"a free packet", freePacket}};
  for (const auto& [name, play] : cases) {
    SCOPED_TRACE(name);
    EndAndRestore(earlier);
    EarnThenMeet(Trouble::FullDisk, [&play] {
      const int opened = RedpacketManager::redpacketData().todayOpenRedpacket;
      play();
      EXPECT_EQ(RedpacketManager::redpacketData().todayOpenRedpacket, opened) << "a packet of nothing counts as opened";
      EXPECT_FALSE(RedpacketManager::redpacketData().hasGetFirstBigRedpacket);
    });
  }
}

// The turntable's prize is red packets from the server, which the account must keep.
TEST_F(BadDisk, ATurntablePrizeThatTheAccountCannotKeepIsToldAndPaysNothing) {
  EarnThenMeet(Trouble::FullDisk, [this] {
    const std::int64_t before = sandbox::ReadLedger().redPacketNumber;
    UIManager::Instance()->OpenWindow<UIFRBExtraGainRB>()->Open();
    Step(3);
    EXPECT_THAT(TextsOnScreen(), Contains("模拟账户保存失败，请稍后重试"));
    EXPECT_EQ(sandbox::ReadLedger().redPacketNumber, before);
  });
}

// A gift has no failure of its own to answer with. Told as a video's error, its refusal would fail whatever video
// waited meanwhile, and pass for the failure already told of the next gift or of the video before it.
TEST_F(BadDisk, EachRefusedRequestIsToldOnceAndReachesNoOtherRequest) {
  const TempDir earlier;
  fs::copy(config.profileDir, earlier.path());
  const auto prize = [this] {
    UIManager::Instance()->OpenWindow<UIFRBExtraGainRB>()->Open();
    Step(3);
  };
  const auto twoPrizes = [&] {
    prize();
    EXPECT_EQ(Toasts(kCannotKeep), 1);
    Wait(kPopTime);
    prize();
    EXPECT_EQ(Toasts(kCannotKeep), 2) << "the second prize was refused in silence";
  };
  const auto aVideoThenAPrize = [&] {
    UIManager::Instance()->OpenWindow<UIRBPassLvRedBag>()->Open(UIRBPassLvRedBag::E_RBPopUpType::PassLv, true);
    Wait(0.5f);
    Press("UIRBPassLvRedBag/btnOpen");
    Step(3);
    EXPECT_EQ(Toasts(kCannotKeep), 1);
    prize();
    EXPECT_EQ(Toasts(kCannotKeep), 2) << "the prize was refused in silence";
  };
  // The prop is kept by the game, whose store can still be written, so its video plays.
  const auto aPrizeDuringAPropVideo = [&] {
    App::DataManager().PropDirty(E_PropType::Knife, -App::DataManager().GetPropNumByType(E_PropType::Knife));
    PressAndWait("btnKnife");
    Press("btnAd");
    Step();
    ASSERT_TRUE(Seen("Sandbox/video"));
    prize();
    EXPECT_EQ(Toasts(kCannotKeep), 1);
    Wait(2 * kVideoTime);
    EXPECT_EQ(TextOf("btnKnife/badge"), "3") << "the refused prize failed the prop's video";
  };
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"a prize, then another", twoPrizes},
      {"a pass-level video, then a prize", aVideoThenAPrize},
      {"a prize while a prop's video plays", aPrizeDuringAPropVideo},
  };
  for (const auto& [name, play] : cases) {
    SCOPED_TRACE(name);
    EndAndRestore(earlier);
    EarnIn(Trouble::ReadOnlyAccount, [this, &play] {
      Wait(2);  // for the toast of the gift that was just refused
      play();
    });
  }
}

TEST_F(BadDisk, ARefusedTurntablePrizeSpendsNoSpinAndIsNotShownAsWon) {
  EarnIn(Trouble::ReadOnlyAccount, [this] {
    const std::int64_t end = Time().utcMillis() + 600'000;
    FRBDataManager::I().AddExtraWithdrawChance(end);
    FRBDataManager::I().AddExtraWithdrawChance(end + 1);
    const sandbox::Ledger before = sandbox::ReadLedger();
    UIManager::Instance()->OpenWindow<UIFRBTurntable>()->Open();
    Wait(kPopTime);
    for (int spin = 0; spin < 2; ++spin) {
      Press("UIFRBTurntable/btnClick");
      Wait(kSpinTime);
      EXPECT_FALSE(IsOpen<UIFRBExtraGainRB>()) << "a refused prize is shown as won";
      EXPECT_EQ(TextOf("txtTurntableTimes"), "(<color=red>2次</color>)");
    }
    PressAndWait("UIFRBTurntable/btnClose");
    EXPECT_EQ(FRBDataManager::I().extraWithdrawChanceList().size(), 2U);
    EXPECT_EQ(sandbox::ReadLedger(), before);
  });
}

TEST_F(BadDisk, ASignInMilestoneThatCannotBeKeptIsToldAndCanBeClaimedOnceItCan) {
  WatchTheVideosToSignIn();
  PressAndWait("ready/btnSign");
  ASSERT_EQ(TextOf("txtSign"), "1");
  const sandbox::Ledger signedIn = sandbox::ReadLedger();
  {
    const DiskTrouble disk(Trouble::FullDisk, config.profileDir);
    Press("UISignFRBServer/btnGain");
    Step(3);
    EXPECT_THAT(TextsOnScreen(), Contains(kCannotKeep));
    EXPECT_TRUE(Seen("UISignFRBServer/btnGain")) << "the milestone is no longer offered";
    EXPECT_EQ(sandbox::ReadLedger(), signedIn);
  }
  Wait(1.1f);
  Press("UISignFRBServer/btnGain");
  Step(3);
  EXPECT_GT(sandbox::ReadLedger().redPacketNumber, signedIn.redPacketNumber);
}

// Both kinds of withdrawal send their request only after the video, which would have been watched for nothing.
TEST_F(BadDisk, AWithdrawalThatTheAccountCannotKeepIsRefusedBeforeItsVideo) {
  const auto refusedBeforeTheVideo = [this](std::string_view button) {
    Press(button);
    Step();
    ExpectToBeToldBeforeAVideo();
    Wait(kVideoTime);
    EXPECT_EQ(sandbox::ReadLedger().withdrawnCents, 0);
  };
  {
    SCOPED_TRACE("the server's entry, after its three videos");
    UseSettings(R"({"sandbox": {"hbModel": -1}})");
    EarnIn(Trouble::ReadOnlyAccount, [&] {
      FRBDataManager::I().setAdNum_special(FRBManagerServer::kVideosForLocalEntry);
      PressAndWait("server/btnWithdraw");
      refusedBeforeTheVideo("serverPanel/btnWithdrawCash");
    });
  }
  {
    SCOPED_TRACE("the first real item, once the balance reaches it");
    UseSettings("{}");
    runtime.reset();
    Start();
    bot.ReachBoard();
    PressAndWait("real/btnWithdraw");
    while (RBManager::I().coins() < RBManager::I().GetMinimumWithdrawMoney() * kCoinsPerCent) {
      Press("itemPanel/btnAd");
      Wait(kVideoTime);
      bot.LeaveWindowsUntil("the button", [] { return ScriptedPointer::Reaches(*Seen("itemPanel/btnAd")); });
    }
    const DiskTrouble disk(Trouble::FullDisk, config.profileDir);
    refusedBeforeTheVideo("itemPanel/btnWithdrawCash");
  }
}

TEST_F(BadDisk, ASignInThatCouldNotBeKeptFails) {
  WatchTheVideosToSignIn();
  EarnIn(Trouble::ReadOnlyAccount, [this] {
    PressAndWait("cash/btnSign");
    ASSERT_EQ(TextOf("txtSignToday"), "(观看广告2/2)");
    PressAndWait("ready/btnSign");
    EXPECT_THAT(TextsOnScreen(), Contains("打卡失败，请稍后重试"));
    EXPECT_EQ(TextOf("txtSign"), "0");
  });
}

TEST_F(BadDisk, WhatCannotBeKeptAtTheEndIsNamedOnStandardError) {
  for (const Trouble trouble : {Trouble::FullDisk, Trouble::ReadOnly}) {
    SCOPED_TRACE(EnumName(trouble));
    EarnIn(trouble, [this] {
      const std::string said = EndAndListen();
      EXPECT_THAT(said, ContainsRegex("notice: The latest changes to .*GAMEDataSave.* are lost"));
      EXPECT_THAT(said, HasSubstr((config.profileDir / "preferences.db").string()));
    });
    Start();
    EXPECT_EQ(Progress::Now(), earned) << "the level passed was kept after all";
  }
  bot.ReachBoard();
  Earn();
  EXPECT_THAT(EndAndListen(), Not(HasSubstr("lost")));
}

/// The spare copies of both stores as they are now, to be put back later in place of newer ones.
class KeptCopies {
 public:
  explicit KeptCopies(const fs::path& profile) {
    for (const char* copy : kCopies) fs::copy(profile / copy, folder.path());
  }

  void PutBack(const fs::path& profile) const {
    for (const char* copy : kCopies)
      fs::copy(folder.path() / copy, profile / copy, fs::copy_options::overwrite_existing);
  }

 private:
  static constexpr const char* kCopies[] = {"preferences.db.spare", "sandbox.db.spare"};
  TempDir folder;
};

TEST_F(BadDisk, AStartThatCannotWriteShowsAllThatWasSavedThoughTheSpareCopiesAreBehind) {
  const KeptCopies copies(config.profileDir);
  Earn();
  const Progress latest = Progress::Now();
  // Killed between the commits and their copies.
  const TempDir killed;
  fs::copy(config.profileDir, killed.path());
  copies.PutBack(killed.path());
  for (const Trouble trouble : {Trouble::FullDisk, Trouble::ReadOnly}) {
    SCOPED_TRACE(EnumName(trouble));
    EndAndRestore(killed);
    {
      const DiskTrouble disk(trouble, config.profileDir);
      Start();
      EXPECT_TRUE(IsSaveTroubleShown());
      EXPECT_EQ(Progress::Now(), latest);
    }
    ExpectToSaveAgain();
  }
}

TEST_F(BadDisk, WhatWasReadFromAnOlderSpareCopyIsNeverSavedOverTheStore) {
  const KeptCopies copies(config.profileDir);
  Earn();
  Earn();
  const Progress latest = Progress::Now();
  runtime.reset();
  copies.PutBack(config.profileDir);
  const TempDir ended;
  fs::copy(config.profileDir, ended.path());
  const FileModesApply asAUser;
  for (const std::string store : {"preferences.db", "sandbox.db"}) {
    SCOPED_TRACE(store);
    EndAndRestore(ended);
    {
      // Its spare copy is all that can be read of it.
      const Denial denial(config.profileDir, fs::perms::all, store);
      Start();
      EXPECT_FALSE(Progress::Now().Includes(latest));
      bot.ReachBoard();
    }
    // The player gives the file back its rights during the game.
    Wait(1.1f);
    EXPECT_TRUE(IsSaveTroubleShown());
    EXPECT_THAT(TakeNotices(), Contains(HasSubstr("holds later saves")));
    Earn();
    Start();
    EXPECT_TRUE(Progress::Now().Includes(latest)) << Progress::Now();
    EXPECT_FALSE(IsSaveTroubleShown());
  }
}

TEST_F(BadDisk, AnAccountWhoseSpareCopyCannotBeWrittenKeepsItUpOnceTheFileCanBe) {
  const FileModesApply asAUser;
  Start();  // so that the account's thread, too, meets file modes
  for (const bool isFromTheStart : {false, true}) {
    SCOPED_TRACE(isFromTheStart ? "from the start" : "begun in play");
    {
      // The player takes the rights to write away from the file and its copy, and gives them back to the file alone.
      const Denial denial(config.profileDir, fs::perms{0222}, "sandbox.db");
      fs::permissions(config.profileDir / "sandbox.db.spare", fs::perms{0444});
      if (isFromTheStart) Start();
      bot.ReachBoard();
      Earn();
      EXPECT_TRUE(IsSaveTroubleShown()) << "the copy fell behind in silence";
    }
    Wait(1.1f);
    EXPECT_FALSE(IsSaveTroubleShown());
    Earn();
    const Progress saved = Progress::Now();
    runtime.reset();
    {
      const Denial denial(config.profileDir, fs::perms::all, "sandbox.db");
      Start();
      EXPECT_EQ(Progress::Now().coins, saved.coins) << "the copy is all that can be read";
    }
  }
}

// One rule for a gift as for a video: while the account cannot be kept safe from damage to its file, nothing pays.
TEST_F(BadDisk, WhileTheAccountsSpareCopyCannotBeWrittenAGiftPaysNothing) {
  const fs::path spare = config.profileDir / "sandbox.db.spare";
  for (const bool isFromTheStart : {true, false}) {
    SCOPED_TRACE(isFromTheStart ? "from the start" : "begun in play");
    runtime.reset();
    if (isFromTheStart && !GiveAwayReadOnly(spare)) GTEST_SKIP() << "a file cannot be given to another user here";
    {
      const FileModesApply asAUser;  // and so the account's thread
      Start();
      EXPECT_EQ(IsSaveTroubleShown(), isFromTheStart) << "a copy that can never be written was not told at once";
      bot.ReachBoard();
      if (!isFromTheStart) GiveAwayReadOnly(spare);
      const sandbox::Ledger before = sandbox::ReadLedger();
      UIManager::Instance()->OpenWindow<UIFRBExtraGainRB>()->Open();
      Step(3);
      EXPECT_THAT(TextsOnScreen(), Contains("模拟账户保存失败，请稍后重试"));
      EXPECT_EQ(sandbox::ReadLedger(), before);
      EXPECT_TRUE(IsSaveTroubleShown());
      runtime.reset();
    }
    ASSERT_EQ(chown(spare.c_str(), getuid(), getgid()), 0);
    fs::permissions(spare, fs::perms{0644});
  }
}

TEST_F(BadDisk, AStoreLostWithItsSpareCopyIsToldOnScreen) {
  runtime.reset();
  const TempDir ended;
  fs::copy(config.profileDir, ended.path());
  for (const std::string store : {"preferences.db", "sandbox.db"}) {
    SCOPED_TRACE(store);
    EndAndRestore(ended);
    std::ofstream(config.profileDir / store, std::ios::binary) << std::string(4096, 'x');
    std::ofstream(config.profileDir / (store + ".spare"), std::ios::binary) << std::string(10, 'y');
    Start();
    EXPECT_FALSE(Progress::Now().Includes(earned));
    EXPECT_THAT(TakeNotices(), ElementsAre(AllOf(HasSubstr(store + " is damaged"), HasSubstr("lost"))));
    ASSERT_TRUE(Seen("Sandbox/footer/saveLost"));
    EXPECT_EQ(TextOf("Sandbox/footer/saveLost"), "存档损坏，已重新开始");
    EXPECT_FALSE(IsSaveTroubleShown());
    Start();
    EXPECT_FALSE(Seen("Sandbox/footer/saveLost")) << "beyond the start that lost it";
  }
}

}  // namespace
