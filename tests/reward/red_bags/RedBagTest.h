#pragma once

#include "app_support/GameTest.h"
#include "foundation/windows/UIManager.h"
#include "reward/controllers/RBCtrl.h"
#include "reward/hub/RBManager.h"
#include "sandbox/Sandbox.h"

/// A player at an empty board on a cash channel, who has taken the new user's packet.
class RedBagTest : public GameTest {
 protected:
  /// A video, and the time that the gain window takes to show its buttons.
  static constexpr float kVideoTime = 4.5f;
  static constexpr float kFlightTime = 3;

  RedBagTest() : GameTest("{}") {}

  /// `sandbox` is that section of the settings.
  void Start(std::string_view sandbox = "{}", const Layout& layout = {.orders = "501_99"}) {
    UseSettings(fmt::format(R"({{"sandbox": {}}})", sandbox));
    Restart();
    StartBoard(layout);
    Wait(kFlightTime);
  }

  static RBSDKWrapper::RBManager& Hub() { return RBSDKWrapper::RBManager::I(); }
  static RBSDKWrapper::RBCtrl& Controller() { return *RBSDKWrapper::RBCtrl::I(); }

  /// Opens the window and waits until a delayed close button is there.
  template <class Window, class... Arguments>
  void Show(Arguments... arguments) {
    UIManager::Instance()->OpenWindow<Window>()->Open(arguments...);
    Wait(1.1f);
  }

  static std::string Yuan(std::int64_t coins) { return fmt::format("{}.{:02}元", coins / 10000, coins / 100 % 100); }
};
