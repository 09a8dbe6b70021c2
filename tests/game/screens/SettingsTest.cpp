/*
 * Tests the settings window and the developer panel that opens from it. The window is reached by
 * the header button in play, and the panel by three quick taps on the header inside the window,
 * followed by a passcode. Opening relaunches the program on the same profile, so a second opening
 * within a test shows what was kept. Sound is judged by the mix that was really played, not by the
 * slider alone.
 */
#include "ScreenTest.h"
#include "engine/audio/Mixer.h"
#include "engine/host/Platform.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/sound/AudioManager.h"
#include "game/App.h"
#include "game/developer/UIDoor.h"
#include "game/level/GameData.h"
#include "reward/hub/RBManager.h"

using namespace engine;
using namespace testing;
using RBSDKWrapper::RBManager;

namespace {

class SettingsWindow : public ScreenTest {
 protected:
  void Register(TypeRegistry& types) override {
    ScreenTest::Register(types);
    Audio().StartLoopback();
  }

  /// On a white channel, with these build settings.
  void Open(std::string_view build = "{}") {
    // Doubled braces are how the format string writes single ones; the lone pair at the end takes
    // the build settings, which must be a JSON object themselves.
    Relaunch(fmt::format(R"({{"sandbox": {{"channel": "huawei", "isIBU": false}}, "build": {}}})", build));
    StartLevel(0);
    PressAndWait("btnHeader");
  }

  void TapHead(int times) {
    while (times-- > 0) Press("UIUserSetting/btnHeader");
  }
};

TEST_F(SettingsWindow, AVolumeAppliesAtOnceAndIsKeptOnlyIfItWasMoved) {
  Open();
  // A tap lands on the middle of the slider, which sets the volume to about a half.
  Press("music/slider");
  EXPECT_NEAR(App::AudioManager().volumeBGM(), 0.5f, 0.02f);
  PressAndWait("btnClose");
  EXPECT_FALSE(Prefs().HasKey("_audio_se_volume"));

  Open();
  EXPECT_NEAR(App::AudioManager().volumeBGM(), 0.5f, 0.02f);
  EXPECT_NEAR(Seen("music/slider")->Get<Slider>()->value(), 0.5f, 0.02f);
  EXPECT_EQ(Seen("sound/slider")->Get<Slider>()->value(), 1);
}

TEST_F(SettingsWindow, WhatItShowsAfterARestartIsWhatPlays) {
  // The loudest moment of the level's music, then of a click with the music hushed.
  const auto heard = [this] {
    const auto peak = [this](float seconds) {
      // Throws away what was mixed before, so that the peak belongs to the given time alone. That
      // time must be long enough to yield a sample, since an empty range has no maximum.
      Audio().TakeMix();
      Wait(seconds);
      return std::ranges::max(Audio().TakeMix());
    };
    const float music = peak(0.5f);
    App::AudioManager().PauseBGM();
    // Two frames and another take clear the end of the music out of the mix before the click is
    // measured.
    Step(2);
    Audio().TakeMix();
    Press("imgTitleBg");
    const float click = peak(0.3f);
    App::AudioManager().RemuseBGM();
    return Vec2{music, click};
  };
  Open();
  const Vec2 full = heard();
  Press("music/slider");
  Press("sound/slider");
  PressAndWait("btnClose");
  Open();
  ASSERT_NEAR(Seen("music/slider")->Get<Slider>()->value(), 0.5f, 0.02f);
  ASSERT_NEAR(Seen("sound/slider")->Get<Slider>()->value(), 0.5f, 0.02f);
  // Divides music by music and click by click, so each half-way slider should give a share near
  // 0.5.
  const Vec2 share = heard() / full;
  EXPECT_NEAR(share.x, 0.5f, 0.03f);
  EXPECT_NEAR(share.y, 0.5f, 0.03f);
}

TEST_F(SettingsWindow, OnlyADebugBuildGivesTheTokenAway) {
  Open();
  Press("imgTitleBg");
  EXPECT_THAT(Single<Platform>().clipboard(), IsEmpty());
  Open(R"({"isDebug": true})");
  Press("imgTitleBg");
  EXPECT_THAT(Single<Platform>().clipboard(), Not(IsEmpty()));
}

TEST_F(SettingsWindow, TheSupportContactIsForThoseWhoHaveEarnedIt) {
  Open();
  EXPECT_FALSE(Seen("btnCopy"));
  PressAndWait("btnClose");
  RBManager::I().isShowQQ = true;
  // The window is closed and opened again, so that it is laid out with the new flag.
  PressAndWait("btnHeader");
  Press("btnCopy");
  EXPECT_EQ(Single<Platform>().clipboard(), RBManager::I().GetQQ());
  EXPECT_THAT(TextsOnScreen(), Contains("复制成功"));
}

class DeveloperPanel : public SettingsWindow {
 protected:
  // Hides the base version and goes on from it: a build with a passcode, the settings window, then
  // three taps on the header.
  void Open(std::string_view build = R"({"developerPasscode": "024680", "isDebug": true})") {
    SettingsWindow::Open(build);
    TapHead(3);
    Wait(kPopTime);
  }

  void Unlock() {
    Enter("ifTestOpen", "024680");
    Wait(kPopTime);
  }

  static bool IsUnlocked() { return Seen("UIDoor/settings") != nullptr; }
};

TEST_F(DeveloperPanel, TakesThreeTapsWithinASecond) {
  SettingsWindow::Open();
  TapHead(2);
  Wait(1.1f);
  TapHead(2);
  // Four taps so far, but never three within a second. The next one follows two recent taps and
  // completes the three.
  EXPECT_FALSE(IsOpen<UIDoor>());
  TapHead(1);
  EXPECT_TRUE(IsOpen<UIDoor>());
}

TEST_F(DeveloperPanel, OpensToItsPasscodeAloneAndStaysOpen) {
  Open("{}");
  Enter("ifTestOpen", "");
  EXPECT_FALSE(IsUnlocked()) << "without a passcode";

  Open();
  // The passcode without its leading zero is the same number but not the same text, so it must be
  // refused.
  Enter("ifTestOpen", "24680");
  EXPECT_FALSE(IsUnlocked());

  Open();
  Unlock();
  EXPECT_TRUE(IsUnlocked());
  // Searching for the passcode without its leading zero finds both the refused entry and the right
  // one, should either be logged.
  EXPECT_THAT(TakeLog(), Each(Not(HasSubstr("24680"))));

  // No passcode is entered this time: the unlocking has to outlast the restart.
  Open();
  EXPECT_TRUE(IsUnlocked());
}

TEST_F(DeveloperPanel, ComesOverTheSettingsWindowEachTimeThatOpensIt) {
  Open();
  PressAndWait("UIDoor/btnClose");
  PressAndWait("UIUserSetting/btnClose");
  PressAndWait("btnHeader");
  TapHead(3);
  Wait(kPopTime);
  Enter("ifTestOpen", "024680");
  Wait(kPopTime);
  EXPECT_TRUE(IsUnlocked());
}

TEST_F(DeveloperPanel, ItsOverridesReachTheGame) {
  Open();
  Unlock();
  Press("tgTest");
  Press("tgTestBtn");
  Enter("ifPassLv", "3");
  Enter("ifUserLv", "4");
  EXPECT_EQ(TextOf("txtUserLv"), "5");
  Enter("themeLv", "205");
  // 205 lies beyond the last level, 199, and comes round to 205 - 200.
  EXPECT_EQ(App::GameData().lv(), 5);

  Wait(3);
  // Seen does not care what lies on top, so the button is truly switched off while the panel is
  // open, not just covered by it.
  EXPECT_FALSE(Seen("btnTestSetting"));
  Press("UIDoor/btnClose");
  EXPECT_TRUE(Seen("btnTestSetting"));
  EXPECT_EQ(RBManager::I().GetDensityCfgByType(RBManager::E_DensityType::PassLv), 3);
}

}  // namespace
