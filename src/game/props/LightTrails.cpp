/*
 * Flies pooled trails from the rainbow button to a list of fruits, one every 0.01 seconds.
 * SendLightTrails sets the pace, and SendTrail lays each path and reports the arrival.
 */
#include "game/props/LightTrails.h"

#include "game/App.h"
#include "game/level/GameCtrl.h"
#include "game/pools/EasyPoolMgr.h"
#include "game/props/PropCtrl.h"
#include "game/scene/NodeRecordCtrl.h"

using namespace engine;

namespace {

constexpr float kTrailSpeed = 20;
constexpr float kPauseBetweenTrails = 0.01f;

void SendTrail(Vec3 start, FruitRef fruit, Callback<FruitItem&> onArrival) {
  const Ref<SceneObject> trail =
      EasyPoolMgr::I()->GetTarget(E_EasyPollType::Particle_Trail, App::NodeRecordCtrl().themeRoot, start);
  const auto arrive = [fruit, onArrival] {
    if (fruit) onArrival(*fruit);
  };
  // The path is fixed at launch, so a trail does not follow a fruit that moves.
  const std::vector<Vec3> path = GameCtrl::BentPath(start, fruit->position());
  GameCtrl::FlyAlong(*trail, E_EasyPollType::Particle_Trail, path, kTrailSpeed, {trail, arrive});
}

}  // namespace

Routine SendLightTrails(FruitList fruits, Callback<FruitItem&> onArrival) {
  // Marked before the first wait, so that code running between the trails sees none of them as
  // live.
  for (FruitItem* fruit : fruits) fruit->setIsDie(true);
  const Vec3 start = PropCtrl::ButtonInWorld(E_PropType::Rainbow);
  for (const FruitRef& fruit : fruits) {
    if (!fruit) continue;
    SendTrail(start, fruit, onArrival);
    co_await Seconds(kPauseBetweenTrails);
  }
}
