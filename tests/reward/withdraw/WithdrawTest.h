#pragma once

#include "reward/RewardTest.h"
#include "reward/withdraw/UIRBWithdrawCash.h"

/// A logged-in player in front of the withdraw window, on a screen that is tall enough for all of it.
class WithdrawTest : public RewardTest {
 protected:
  WithdrawTest() { config.screen = {1080, 3600}; }

  void SetUp() override {
    RewardTest::SetUp();
    LogIn();
  }

  /// Waits for the window to come to rest, and for its answers.
  template <class Window, class... Arguments>
  Window& Open(Arguments... arguments) {
    Window& window = *UIManager::Instance()->OpenWindow<Window>();
    window.Open(arguments...);
    Wait(kPopTime);
    return window;
  }
  /// The newest toast, after which all of them are waited out.
  std::string TakeToast() {
    const std::vector<std::string> toasts = Toasts();
    for (int second = 0; second < 5 && !Toasts().empty(); ++second) Wait(1);
    return toasts.empty() ? "" : toasts.back();
  }
};
