/*
 * Ties the game scene to the level's services. On creation it hands its scene parts to the shared
 * node record, which GameCtrl reads during set-up and play. While enabled it passes fruit and prop
 * clicks on to GameCtrl, and each frame it drives the level end, the saving and the watch on
 * breached barrier rows.
 */
#include "game/level/Game.h"

#include "engine/particles/ParticleSystem.h"
#include "foundation/events/GlobalEvent.h"
#include "game/App.h"
#include "game/level/GameCtrl.h"
#include "game/save/DataManager.h"
#include "game/scene/NodeRecordCtrl.h"
#include "game/stall/Customer.h"

using namespace engine;
using namespace DaxEvents;

namespace {

constexpr Vec3 kSpawnAreaScale{18, 10, 1};

}  // namespace

void Game::Describe(Fields<Game>& fields) {
  fields.Add("cupRoot", &Game::cupRoot)
      .Add("themeRoot", &Game::themeRoot)
      .Add("bgRoot", &Game::bgRoot)
      .Add("fruitMask", &Game::fruitMask)
      .Add("trsTable", &Game::trsTable)
      .Add("customerRoot", &Game::customerRoot);
}

void Game::OnCreate() {
  NodeRecordCtrl& scene = App::NodeRecordCtrl();
  scene.cupRoot = cupRoot;
  scene.themeBgRoot = bgRoot;
  scene.themeRoot = themeRoot;
  scene.fruitMask = fruitMask;
  scene.trsTable = trsTable;
  fruitMask->transform().setLocalScale(kSpawnAreaScale);
  ParticleSystem::ScaleWithHierarchy(object());
}

void Game::OnEnable() {
  GlobalEvent::Addlistener(GlobalEvents::SpriteClick_FruitItem, this, &Game::OnFruitClick);
  GlobalEvent::Addlistener(GlobalEvents::SpriteClick_PropItem, this, &Game::OnPropClick);
  GlobalEvent::Addlistener(GlobalEvents::SwitchCustomer, this, &Game::SwitchCustomer);
}

void Game::OnDisable() { GlobalEvent::RemoveTarget(*this); }

void Game::OnUpdate() {
  GameCtrl& level = App::GameCtrl();
  // CheckPassLv lowers this flag itself once the level is passed, which ends the polling.
  if (level.isBombState) level.CheckPassLv();
  App::DataManager().CheckSave();
  level.CheckBarrierGroupBrokenInterval();
}

void Game::OnFruitClick(SceneObject& fruit) { App::GameCtrl().HandleClick_fruitItem(*this, fruit); }

void Game::OnPropClick(SceneObject& prop) { App::GameCtrl().HandleClick_propItem(*this, prop); }

void Game::SwitchCustomer() {
  // The two customers take turns, and the one further left is the one that comes in. With child 0
  // at x 0 and child 1 at x -5, the swap makes child 1 enter and child 0 leave.
  SceneObject* coming = customerRoot->Child(0);
  SceneObject* going = customerRoot->Child(1);
  if (going->transform().position().x < coming->transform().position().x) std::swap(coming, going);
  coming->Get<Customer>()->Enter(roleFrameIndex);
  going->Get<Customer>()->Exit();
}
