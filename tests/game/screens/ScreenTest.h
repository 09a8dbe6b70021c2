#pragma once

#include <string_view>

#include "app_support/GameTest.h"

/// A player who reads the screen and presses its buttons.
class ScreenTest : public GameTest {
 protected:
  static constexpr std::string_view kCashChannel = "{}";

  using GameTest::GameTest;

  /// Starts the program again on the same profile, with these settings laid over the shipped ones.
  void Relaunch(std::string_view settings) {
    UseSettings(settings);
    Restart();
  }
};
