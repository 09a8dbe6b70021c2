/*
 * Replaces the anti-addiction service with a recording kit, so that tests can send its codes and
 * see how the game reacts. StartKit() installs the kit and starts the controller, which hands over
 * its callbacks; a test then calls say or fail as the service would. Restart() ends the game,
 * which must leave and log out.
 */
#include "ScreenTest.h"
#include "engine/storage/Preferences.h"
#include "game/health/TapSDKCtrl.h"
#include "game/health/UITapTapHealthTip.h"

using namespace engine;
using namespace testing;

namespace {

struct RecordingKit final : AntiAddictionKit {
  void Init(const Config&, Callback<int> onMessage, Callback<std::string> onError) override {
    say = std::move(onMessage);
    fail = std::move(onError);
  }
  void StartUp(bool, const std::string& id) override { userId = id; }
  void EnterGame() override { calls.emplace_back("enter"); }
  void LeaveGame() override { calls.emplace_back("leave"); }
  void Logout() override { calls.emplace_back("logout"); }
  int CurrentUserAgeLimit() const override { return 8; }

  Callback<int> say;
  Callback<std::string> fail;
  std::string userId;
  std::vector<std::string> calls;
};

class AntiAddiction : public ScreenTest {
 protected:
  void StartKit() {
    // Each start makes a new kit, so a test that needs the former one's calls must hold its own
    // pointer.
    TapSDKCtrl::I().kit = kit = std::make_shared<RecordingKit>();
    TapSDKCtrl::I().Init({kNoOwner, [this] { kit->calls.emplace_back("play"); }});
  }

  std::shared_ptr<RecordingKit> kit;
};

TEST_F(AntiAddiction, KeepsOneUserIdAndSignsOutWhenTheGameEnds) {
  StartKit();
  const auto first = kit;
  EXPECT_THAT(first->userId, MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  kit->say(500);
  // A code with no meaning to the game: it adds nothing to the recorded calls.
  kit->say(42);
  // With another seed a newly drawn id would differ, so an equal one must come from the saved
  // profile.
  ++config.seed;
  Restart();
  EXPECT_THAT(first->calls, ElementsAre("enter", "play", "leave", "logout"));
  StartKit();
  EXPECT_EQ(kit->userId, first->userId);
}

TEST_F(AntiAddiction, ARefusalOrAnErrorEndsTheGame) {
  for (const int code : {1000, 1001, 9002, 0}) {
    SCOPED_TRACE(code);
    StartKit();
    // The 0 in the list is no code but selects the error callback.
    code ? kit->say(code) : kit->fail("no network");
    EXPECT_TRUE(runtime->isQuitting());
    Restart();
    EXPECT_THAT(kit->calls, ElementsAre("leave", "logout"));
  }
}

TEST_F(AntiAddiction, AMinorIsToldTheHoursAndSentAwayOutsideThem) {
  StartLevel(0);
  EXPECT_FALSE(Prefs().HasKey("GUID_TAPTAP")) << "the game leaves the hook unstarted";
  StartKit();
  kit->say(1095);
  Wait(kPopTime);
  EXPECT_EQ(TextOf("btnSure"), "确定");
  PressAndWait("btnSure");
  EXPECT_FALSE(IsOpen<UITapTapHealthTip>());
  EXPECT_FALSE(runtime->isQuitting());

  // The first notice only closes, while this one offers to quit, and its button ends the game.
  kit->say(1030);
  Wait(kPopTime);
  EXPECT_EQ(TextOf("btnSure"), "退出游戏");
  Press("btnSure");
  EXPECT_TRUE(runtime->isQuitting());
}

}  // namespace
