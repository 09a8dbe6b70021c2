/*
 * Plays the game under two build types and checks which promotions come up, how often, and which
 * SDK calls their buttons make. The bot plays while PlayTo watches the screen through a goal that
 * also counts the promotions, so a showing is noticed only during PlayTo. Both builds must bring
 * the install offer, and it is the only one allowed in Build51.
 */
#include <map>

#include "app_support/GameTest.h"
#include "sandbox/Sandbox.h"

namespace {

using namespace engine;
using namespace testing;

constexpr std::string_view kSequence = "PBActivityAnim";
constexpr std::string_view kRecommended = "UIRBGameRecommended";
constexpr std::string_view kChooser = "ChooseAdPlatform";
constexpr std::string_view kStrip = "UIRBGainRedBag/apps";
constexpr std::string_view kDownload = "UIRBDownloadReward";

class PromotionJourney : public GameTest {
 protected:
  void Install(std::string_view buildType) {
    // Doubled braces stand for single ones in fmt, so only the type is filled in. The settings
    // take effect with the restart below.
    UseSettings(fmt::format(R"({{"build": {{"type": "{}"}}, "sandbox": {{"videoSeconds": 0.5, "frozenTime": 0}}}})",
                            buildType));
    Restart();
    Launch();
  }

  // A control that lies under another window is seen but not reached, so it does not count.
  static bool CanPress(std::string_view path) { return Seen(path) && ScriptedPointer::Reaches(*Seen(path)); }

  /// Plays until that control can be pressed, doubling every payout and counting what comes up on the way.
  void PlayTo(std::string_view control) {
    constexpr std::string_view kDouble = "UIRBGainRedBag/btnAd";
    // The goal is asked again and again during play, which makes it the place to count from.
    const auto isDue = [&] {
      CountPromotions();
      return CanPress(control) || CanPress(kDouble);
    };
    // Play stops at the control or at the doubling button. In the second case the payout is
    // doubled and play goes on; if both can be pressed, the control wins.
    for (bot.PlayUntil(control, isDue); !CanPress(control); bot.PlayUntil(control, isDue)) {
      Press(kDouble);
      Wait(1);
    }
  }

  void CountPromotions() {
    // The install offer is left out, so Build51 can take it and still end with no showings.
    for (const std::string_view piece : {kSequence, kRecommended, kChooser, kStrip}) {
      const bool isShown = Seen(piece);
      // The exchange stores the new state and gives the old one, so a piece counts only as it
      // appears: seen in twenty checks in a row, it adds 1.
      if (!std::exchange(wasShown[piece], isShown) && isShown) ++showings[piece];
    }
  }

  /// The offer comes with a video, many videos in.
  void TakeTheInstallOffer() {
    PlayTo("UIRBDownloadReward/btnInstall");
    Wait(kPopTime);
    const auto coins = sandbox::ReadLedger().coins;
    PressAndWait("UIRBDownloadReward/btnInstall");
    EXPECT_GT(sandbox::ReadLedger().coins, coins);
    bot.ReachBoard();
    EXPECT_FALSE(Seen(kDownload));
  }

  std::map<std::string_view, bool> wasShown;
  // A piece gets an entry with its first showing, so an empty map means that none came up.
  std::map<std::string_view, int> showings;
};

TEST_F(PromotionJourney, Build27ShowsEachPromotionInItsTurn) {
  Install("Build27");
  PlayTo("anim4/btnNext");
  EXPECT_FALSE(Seen("UITaskTipPopUp")) << "the orders wait for the sequence";
  PressAndWait("anim4/btnNext");
  EXPECT_THAT(TakeCalls("show1000Entrance"), SizeIs(1));

  bot.ReachBoard();
  EXPECT_FALSE(Seen("propRoot"));
  Press("Btn1000RB");
  // The earlier call was removed when it was taken, so this one belongs to the button.
  EXPECT_THAT(TakeCalls("show1000Entrance"), SizeIs(1));
  Press("BtnMoreGame");
  EXPECT_THAT(TakeCalls("showDLDialog"), SizeIs(1));

  PlayTo("UIRBGameRecommended/entry/btnLoad");
  Wait(kPopTime);
  PressAndWait("UIRBGameRecommended/entry/btnLoad");
  PlayTo("UIRBGainRedBag/apps/three/first");
  Wait(kPopTime);
  Press("UIRBGainRedBag/apps/three/first");
  EXPECT_THAT(TakeCalls("startActivity"), SizeIs(1)) << "the first app has just been installed";

  PlayTo("ChooseAdPlatform/platform1");
  Wait(kPopTime);
  Press("ChooseAdPlatform/platform1");
  PressAndWait("ChooseAdPlatform/BtnConfirm");
  EXPECT_THAT(TakeCalls("chooseAdPlatform"), ElementsAre(Json::array({"platform1"})));

  TakeTheInstallOffer();

  // The second start plays on past another level, to show that the promotions meant for one
  // showing do not come back.
  Install("Build27");
  PlayTo("UIPassLvPopUp/btnNext");
  EXPECT_THAT(showings,
              UnorderedElementsAre(Pair(kSequence, 1), Pair(kRecommended, 1), Pair(kChooser, 1), Pair(kStrip, Gt(1))));
}

TEST_F(PromotionJourney, Build51ShowsNothingButTheInstallOffer) {
  Install("Build51");
  TakeTheInstallOffer();
  EXPECT_THAT(showings, IsEmpty());
  EXPECT_TRUE(Seen("propRoot"));
  EXPECT_FALSE(Seen("Btn1000RB") || Seen("BtnMoreGame") || Seen("btnAdPlatform"));
}

}  // namespace
