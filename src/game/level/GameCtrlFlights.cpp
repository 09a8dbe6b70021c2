/*
 * Moves pooled objects along bent paths and deals with their arrival. FruitJuice dyes a drop and
 * sends it to a cup through FlyAlong; an order counts the drop when it lands in ReceiveDrop, not
 * when the fruit bursts. That landing can complete the last order and so begin the level end.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "foundation/events/GlobalEvent.h"
#include "game/App.h"
#include "game/effects/BhvParticle.h"
#include "game/level/GameCtrl.h"
#include "game/pools/E_EasyPollType.h"
#include "game/pools/EasyPoolMgr.h"
#include "game/props/PropBombCircleItem.h"
#include "game/scene/NodeRecordCtrl.h"
#include "game/stall/CupItem.h"

using namespace engine;
using namespace DaxEvents;

namespace {

constexpr float kJuiceSpeed = 5.6f;
constexpr float kLargestBend = 2;
/// Pixels a second.
constexpr float kThrowSpeed = 1000;

void Dye(SceneObject& drop, Color color) {
  for (ParticleSystem* system : drop.GetAllInChildren<ParticleSystem>()) {
    if (system->colorOverLifetime.empty()) {
      system->startColor = color;
    } else {
      // The same colour at both ends of the lifetime keeps the particles in one hue throughout.
      system->colorOverLifetime.colorKeys = {{0, color}, {1, color}};
    }
  }
}

}  // namespace

void GameCtrl::FruitJuice(Color color, Vec3 start, SceneObject& cup, int taskIndex) {
  SceneObject& drop =
      *App::EasyPoolMgr()->GetTarget(E_EasyPollType::FruitJuice1, App::NodeRecordCtrl().fruitContainer, start);
  Dye(drop, color);

  // The cup's surface is read once, at the start, and the path does not follow it afterwards.
  const std::vector<Vec3> path = BentPath(start, cup.Get<CupItem>()->trsSurface->transform().position());
  FlyAlong(drop, E_EasyPollType::FruitJuice1, path, kJuiceSpeed,
           {&drop, [this, cup = Ref(cup), taskIndex] { ReceiveDrop(*cup, taskIndex); }});
}

void GameCtrl::ReceiveDrop(SceneObject& cup, int taskIndex) {
  S_TaskInfo& order = taskInfo.at(taskIndex);
  order.OwnNumDirty(1);
  cup.Get<CupItem>()->setProgress(order.PG());
  GlobalEvent::Dispatcher(GlobalEvents::CupDirty, order);
  // Drops still in flight when the last order completes fill their cup but must not start the
  // level end a second time.
  if (!isTaskComplete) CheckTaskComplete();
}

void GameCtrl::PlayParticleByBhv(std::string_view poolKey, SceneObject* parent, Vec3 position, float scale) {
  SceneObject* effect = App::EasyPoolMgr()->GetTarget(poolKey, parent, position);
  if (!effect) return;
  effect->transform().setLocalScale(scale);
  effect->Get<BhvParticle>()->Play(poolKey);
}

// Points (0,0), (3,4) and (3,10) give 5 + 6 = 11. No points or a single one give 0.
float GameCtrl::CalculateTotalLength(std::span<const Vec3> points) {
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  return length;
}

// From (0,0) to (4,6) the middle is (2,3), so the bend lies between 0 and 4 in x and between 1 and
// 5 in y.
std::vector<Vec3> GameCtrl::BentPath(Vec3 from, Vec3 to) {
  Vec3 middle = (from + to) / 2.0f;
  middle.x += Random().Real(-kLargestBend, kLargestBend);
  middle.y += Random().Real(-kLargestBend, kLargestBend);
  return {from, middle, to};
}

float GameCtrl::FlyAlong(SceneObject& flier, std::string_view poolKey, const std::vector<Vec3>& path, float speed,
                         Callback<> onArrival) {
  // Keeps its own copy of the key, since the text behind the view may be gone at landing. The
  // callback runs while the flier is still out of its pool.
  const auto land = [&flier, pool = std::string(poolKey), onArrival] {
    onArrival();
    App::EasyPoolMgr()->PutTarget(pool, &flier);
  };
  // A path of 11.2 units at speed 5.6 takes 2 seconds. The speed must not be zero.
  const float seconds = CalculateTotalLength(path) / speed;
  tween::Path(flier, path, seconds).OnComplete({&flier, land});
  return seconds;
}

float GameCtrl::ActionBomb(SceneObject& bomb, Vec3 aim) {
  return PropBombCircleItem::ActionBomb(bomb, aim, kThrowSpeed);
}
