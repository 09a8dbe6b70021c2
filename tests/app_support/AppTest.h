#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/input/ScriptedPointer.h"
#include "foundation/windows/UIManager.h"
#include "support/EngineTest.h"

/// A runtime set up as the game's own is: every type, the launch hooks, the shipped settings and the sandbox.
class AppTest : public EngineTest {
 protected:
  /// Long enough for a window to pop in or out.
  static constexpr float kPopTime = 0.6f;

  AppTest() { UseSettings("{}"); }

  void Register(engine::TypeRegistry& types) override;

  /// Lays a JSON object over the shipped settings, from the next Restart on.
  void UseSettings(std::string_view overlay);
  /// Brings up a first scene.
  void Launch(std::string_view scene = "Loading");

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

  engine::ScriptedPointer pointer;
};
