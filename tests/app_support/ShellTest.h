#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app_support/AppTest.h"

/// The content shell, as a reader sees and touches it. A `place` is the name or path of an active object.
class ShellTest : public AppTest {
 protected:
  void Open();

  /// The texts on show at or below the place, in hierarchy order.
  std::vector<std::string> TextsOf(std::string_view place);
  bool IsShown(std::string_view place);

  /// These two tap, and wait for what moves. The test fails when something covers the button.
  void Tap(std::string_view place);
  void Tap(const engine::SceneObject& button);
  /// The button at or below the place that shows this text. Throws when there is none.
  engine::SceneObject& ButtonWith(std::string_view text, std::string_view place);

  /// Taps the quiz's answer with this text.
  void Answer(std::string_view text) { Tap(ButtonWith(text, "UIDati")); }
  /// "right", "wrong" or "", for the quiz's answer with this text.
  std::string MarkOf(std::string_view text);
};
