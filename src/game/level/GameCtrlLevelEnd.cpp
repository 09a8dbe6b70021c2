/*
 * Plays out the end of a level. GenerateBombsAfterPassLv shows the banner, sends light trails that
 * turn into bombs where they land, and then raises isBombState. From then on Game calls
 * CheckPassLv each frame, which fires the bombs, clears the rest and finally passes the level.
 */
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "foundation/sound/AudioManager.h"
#include "foundation/windows/UIManager.h"
#include "game/App.h"
#include "game/Chance.h"
#include "game/E_AudioType.h"
#include "game/barriers/BarrierItemCtrl.h"
#include "game/fruits/FruitItemCtrl.h"
#include "game/level/GameCtrl.h"
#include "game/level/GameData.h"
#include "game/pools/E_EasyPollType.h"
#include "game/pools/EasyPoolMgr.h"
#include "game/props/PropCtrl.h"
#include "game/props/PropItem.h"
#include "game/scene/NodeRecordCtrl.h"
#include "game/themes/Theme.h"
#include "game/windows/UIPassLvAmn.h"
#include "reward/controllers/RBCtrl.h"
#include "reward/hub/RBManager.h"

using namespace engine;
using namespace RBSDKWrapper;

namespace {

constexpr float kBannerTime = 2.7f;
constexpr float kTrailPause = 0.1f;
constexpr float kTrailSpeed = 20;
constexpr float kTrailSwerveX = -2;
constexpr Vec3 kBombLift{0, 0.5f, 0};
constexpr float kWaitWithoutTrails = 0.02f;
constexpr float kVolleyInterval = 0.03f;
constexpr int kClearingRate = 2;

// Measured from the camera, which a descent may have moved. With the camera at y -20, a size of 10
// and an aspect of 0.5, the trails start at -20 + 10 / 0.5 / 2 = -10.
float TrailStartHeight() {
  const Camera& camera = *App::NodeRecordCtrl().mainCam;
  return camera.transform().position().y + camera.orthographicSize / Screen().aspect() / 2;
}

/// Sends a trail that turns into a bomb at `aim`, and gives the seconds of its flight.
float SendTrail(float startHeight, Vec3 aim) {
  SceneObject& trail = *App::EasyPoolMgr()->GetTarget(E_EasyPollType::Particle_Trail, App::NodeRecordCtrl().themeRoot,
                                                      {0, startHeight, 0});

  // Holds the aim by value, as the fruit it came from may be gone by the time the trail lands.
  const auto land = [aim] {
    App::AudioManager().Play(E_AudioType::OverLight);
    App::PropCtrl().GeneratePropByType(Random().Int(0, 2) == 0 ? E_PropType::Bomb_line : E_PropType::Bomb_list, aim);
  };
  const std::vector<Vec3> path = GameCtrl::BentPath({kTrailSwerveX, startHeight, 0}, aim);
  App::AudioManager().Play(E_AudioType::LightFly);
  return GameCtrl::FlyAlong(trail, E_EasyPollType::Particle_Trail, path, kTrailSpeed, {&trail, land});
}

}  // namespace

Routine GameCtrl::GenerateBombsAfterPassLv() {
  App::UIManager()->OpenWindow<UIPassLvAmn>()->Open();
  co_await Seconds(kBannerTime);

  const FruitList points = App::FruitItemCtrl().GetAllBombPointFruitItem();
  const float startHeight = TrailStartHeight();
  std::optional<float> shortestFlight;
  for (const FruitRef& fruit : points) {
    if (!fruit) continue;
    const float flight = SendTrail(startHeight, fruit->position() + kBombLift);
    shortestFlight = std::min(shortestFlight.value_or(flight), flight);
    co_await Seconds(kTrailPause);
  }
  // Waits until at least the quickest trail has landed, since CheckPassLv would go straight to
  // clearing if it found no bomb. Flights of 0.6, 0.4 and 0.5 seconds make this wait 0.4; longer
  // ones may still be under way when it ends.
  co_await Seconds(shortestFlight.value_or(kWaitWithoutTrails));
  isBombState = true;
}

// The order of the tests matters: bombs go first, then what they left. Juice drops are put in the
// fruit container too, so one in flight also holds the level open.
void GameCtrl::CheckPassLv() {
  if (!App::PropCtrl().bombList().empty()) {
    FireNextBomb();
  } else if (App::NodeRecordCtrl().fruitContainer->childCount() > 0) {
    ClearWhatIsLeft();
  } else {
    PassLevel();
  }
}

void GameCtrl::FireNextBomb() {
  // The frame that uses up the interval still returns, and the next one fires. At 60 frames a
  // second 0.03 falls to about 0.013 and then below zero, so a bomb goes off every third frame.
  if (mBombInterval > 0) {
    mBombInterval -= Time().delta();
    return;
  }
  PropItem& bomb = *AnyEntryOf(App::PropCtrl().bombList());
  App::AudioManager().Play(E_AudioType::BombLine, 1, true);
  bomb.TriggerBegin(nullptr);
  mBombInterval = kVolleyInterval;
}

void GameCtrl::ClearWhatIsLeft() {
  // What is left hangs still while it is cleared. Reset turns the simulation on again.
  Physics().setSimulating(false);
  const NodeRecordCtrl& scene = App::NodeRecordCtrl();
  FruitList fruits;
  for (SceneObject* child : scene.fruitContainer->children()) {
    // The container also holds other things, such as juice drops, which are not fruits to burst.
    if (FruitItem* fruit = child->Get<FruitItem>()) fruits.emplace_back(*fruit);
  }
  for (BarrierFragileBase* barrier : App::BarrierItemCtrl().GetAllBarrierFragileItem()) barrier->HandleDie();
  // The refill at the end of this routine does nothing, because isTaskComplete stays set until the
  // next set-up.
  scene.theme->StartRoutine(PutGroupInOrder(std::move(fruits), kClearingRate));
  App::PropCtrl().RecycleAll();
}

void GameCtrl::PassLevel() {
  // Stops the calls from Game::OnUpdate, so that the level is passed once.
  isBombState = false;
  mBombInterval = 0;
  App::GameData().NextLv();
  RBCtrl& rewards = *RBCtrl::I();
  (RBManager::I().IsWhite() ? rewards.passLvPopUpState : rewards.passLvPopUpRedBagState) = true;
}
