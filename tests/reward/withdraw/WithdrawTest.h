#pragma once

#include <fmt/format.h>

#include "engine/input/ScriptedPointer.h"
#include "engine/ui/Text.h"
#include "foundation/windows/UIManager.h"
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
    Wait(0.6f);
    return window;
  }
  template <class Window>
  static bool IsOpen() {
    return UIManager::Instance()->IsWindowOpen<Window>();
  }

  /// What is shown at `path` anywhere below the object named `within`; null when nothing is.
  engine::SceneObject* Shown(std::string_view within, std::string_view path) {
    const std::size_t slash = path.find('/');
    engine::SceneObject* object = Find(within).FindBelow(path.substr(0, slash));
    if (object && slash != path.npos) object = object->Find(path.substr(slash + 1));
    return object && object->activeInHierarchy() ? object : nullptr;
  }
  /// Empty when it is not shown.
  std::string TextOf(std::string_view within, std::string_view path) {
    const engine::SceneObject* label = Shown(within, path);
    return label ? label->Get<engine::Text>()->text() : "";
  }
  void Tap(std::string_view within, std::string_view path) {
    const engine::SceneObject* button = Shown(within, path);
    ASSERT_TRUE(button && pointer.Reaches(*button)) << within << " " << path;
    pointer.Tap(*button);
  }
  /// The newest toast, after which all of them are waited out.
  std::string TakeToast() {
    const std::vector<std::string> toasts = Toasts();
    for (int second = 0; second < 5 && !Toasts().empty(); ++second) Wait(1);
    return toasts.empty() ? "" : toasts.back();
  }

  engine::ScriptedPointer pointer;
};
