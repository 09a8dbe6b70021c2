#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app_support/GameTest.h"
#include "engine/core/Json.h"
#include "foundation/windows/UIManager.h"

/// A player who reads the screen and presses its buttons. A path is an object's name, or a path from there.
class ScreenTest : public GameTest {
 protected:
  static constexpr std::string_view kCashChannel = "{}";
  /// Long enough for a window to pop in or out.
  static constexpr float kPopTime = 0.6f;

  using GameTest::GameTest;

  /// Starts the program again on the same profile, with these settings laid over the shipped ones.
  void Relaunch(std::string_view settings);

  /// The active object at that path, where each name may lie any depth below the one before. Null when there is none.
  static engine::SceneObject* Seen(std::string_view path);
  /// Taps the control. Throws when it is hidden or covered.
  void Press(std::string_view path);
  /// The same, and waits for the windows that come or go.
  void PressAndWait(std::string_view path);
  void Enter(std::string_view field, std::string text);

  static std::string TextOf(std::string_view path);
  static std::vector<std::string> TextsOnScreen();
  template <class Window>
  static bool IsOpen() {
    return UIManager::Instance()->IsWindowOpen<Window>();
  }
  /// The arguments of each call of that Java method since the calls were last taken.
  static std::vector<engine::Json> TakeCalls(std::string_view method);
};
