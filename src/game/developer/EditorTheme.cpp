/*
 * Starts a level through the Game_Start event, either from a typed level number or from the button
 * "btnPlay". A typed number is written to GameData first; the button leaves GameData alone, so it
 * starts the level already set there.
 */
#include "game/developer/EditorTheme.h"

#include "engine/storage/Preferences.h"
#include "engine/ui/controls/InputField.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/text/StringExtentions.h"
#include "foundation/windows/UIManager.h"
#include "game/App.h"
#include "game/level/GameData.h"

using namespace engine;
using namespace DaxEvents;

namespace {

constexpr int kFirstEditorTheme = 1000;

}  // namespace

void EditorTheme::Describe(Fields<EditorTheme>& fields) {
  fields.Add("themeLv", &EditorTheme::themeLv)
      .Add("themeIndex", &EditorTheme::themeIndex)
      .Method("OnBtnClick", &EditorTheme::OnBtnClick);
}

void EditorTheme::OnStart() {
  themeIndex = Prefs().GetInt("EditorThemeIndex", kFirstEditorTheme);
  themeLv->onEndEdit.Add({this, &EditorTheme::On_End_Edit_Click});
  UIManager::AddBtnListener(object());
}

void EditorTheme::On_End_Edit_Click(const std::string& value) {
  const std::optional<int> lv = DaxUtils::StringExtentions::ParseNumber<int>(value);
  // A text such as "abc" ends here, with the level unchanged and no event sent.
  if (!lv) return;
  // The level goes in before the event, so that listeners of Game_Start find the new one.
  App::GameData().setLv(*lv);
  GlobalEvent::Dispatcher(GlobalEvents::Game_Start);
}

void EditorTheme::OnBtnClick(SceneObject& trsTarget) {
  if (trsTarget.name() == "btnPlay") GlobalEvent::Dispatcher(GlobalEvents::Game_Start);
}
