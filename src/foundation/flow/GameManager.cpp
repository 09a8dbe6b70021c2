/*
 * Publishes the running game manager and carries out the basic steps of the flow: unlocking touch,
 * changing scene and reloading.
 */
#include "foundation/flow/GameManager.h"

#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "foundation/sound/AudioManager.h"
#include "foundation/windows/UIManager.h"

using namespace engine;

namespace {

constexpr float kResetDelay = 0.5f;

// Lives outside the component, so the mark does not go when a manager does.
struct History {
  bool hasInited = false;
};

}  // namespace

void GameManager::Describe(Fields<GameManager>& fields) {
  // ResetGame, PauseGame and ForceGameOver are virtual, so calling them by name reaches a derived
  // class's override.
  fields.Method("StartGame", &GameManager::StartGame)
      .Method("GoToCollectScene", &GameManager::GoToCollectScene)
      .Method("ResetGame", &GameManager::ResetGame)
      .Method("PauseGame", &GameManager::PauseGame)
      .Method("ForceGameOver", &GameManager::ForceGameOver);
}

Ref<GameManager> GameManager::Instance() { return DaxUtils::InstanceSlot<GameManager>(); }

bool GameManager::hasInited() { return Single<History>().hasInited; }

void GameManager::OnCreate() {
  DaxUtils::InstanceSlot<GameManager>() = this;
  Single<History>().hasInited = true;
}

void GameManager::StartGame() {
  if (UIManager* host = UIManager::Instance()) host->LockUserTouch(false);
}

void GameManager::GoToCollectScene() { Single<Scenes>().Load("GameCollect"); }

Routine GameManager::_ResetGame() {
  co_await Seconds(kResetDelay);
  AudioManager::Instance().StopSE();
  // Comes before the load, so no tween runs on against objects of the scene being left.
  tween::KillAll();
  Single<Scenes>().Load(Single<Scenes>().currentName());
}
