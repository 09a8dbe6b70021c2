/*
 * Sorts a tap by searching the object's name, case included, and sends the object out with the
 * matching event. Taps on the UI, or after the task is complete, are dropped.
 */
#include "game/level/SpriteClick.h"

#include "foundation/events/GlobalEvent.h"
#include "foundation/windows/UIManager.h"
#include "game/App.h"
#include "game/level/GameCtrl.h"

using namespace DaxEvents;

void SpriteClick::OnColliderClick() {
  if (UIManager::IsTouchedUI() || App::GameCtrl().isTaskComplete) return;
  const std::string& name = object().name();
  if (name.find("fruitItem") != std::string::npos) {
    GlobalEvent::Dispatcher(GlobalEvents::SpriteClick_FruitItem, object());
  } else if (name.find("propItem") != std::string::npos) {
    GlobalEvent::Dispatcher(GlobalEvents::SpriteClick_PropItem, object());
  }
}
