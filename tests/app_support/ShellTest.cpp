/*
 * Drives the running content shell through its scene: it finds objects by name or path, reads
 * their Text components and taps them with a scripted pointer. The lookups need a launched scene,
 * so Open comes first.
 */
#include "app_support/ShellTest.h"

#include <fmt/format.h>

#include "engine/core/Error.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "widgets/index/UISwitchChild.h"

using namespace engine;

void ShellTest::Open() {
  Launch("ContentShell");
  Step(2);
}

std::vector<std::string> ShellTest::TextsOf(std::string_view place) {
  std::vector<std::string> texts;
  for (const Text* label : Find(place).GetAllInChildren<Text>()) texts.push_back(label->text());
  return texts;
}

bool ShellTest::IsShown(std::string_view place) { return Single<World>().Find(place) != nullptr; }

void ShellTest::Tap(std::string_view place) { Tap(Find(place)); }

void ShellTest::Tap(const SceneObject& button) {
  EXPECT_TRUE(ScriptedPointer::Reaches(button)) << button.Path();
  ScriptedPointer().Tap(button);
  Wait(1.2f);
}

SceneObject& ShellTest::ButtonWith(std::string_view text, std::string_view place) {
  for (const Text* label : Find(place).GetAllInChildren<Text>()) {
    // The search goes up from the text to a Button, so equal text outside a button is passed over
    // and the first match in hierarchy order wins.
    const Button* button = label->object().GetInParents<Button>();
    if (button && label->text() == text) return button->object();
  }
  throw Error(fmt::format("no button in {} says {}", place, text));
}

std::string ShellTest::MarkOf(std::string_view text) {
  const auto* mark = ButtonWith(text, "UIDati").GetInChildren<UISwitchChild>();
  // An answer without an active UISwitchChild at or below it counts as unmarked.
  return mark ? mark->GetActiveChild()->name() : "";
}
