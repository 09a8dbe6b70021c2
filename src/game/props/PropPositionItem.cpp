/*
 * Stops the physics, sends the loose pieces along tweened paths and starts the physics again once
 * the longest path is done. Trigger_InGame plays the burst and goes through TriggerIn to the
 * routine, which works out the middle of the view for itself and then ends the prop.
 */
#include "game/props/PropPositionItem.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/Tween.h"
#include "game/App.h"
#include "game/barriers/BarrierItemCtrl.h"
#include "game/fruits/FruitItemCtrl.h"
#include "game/pools/E_EasyPollType.h"
#include "game/props/PropCtrl.h"

using namespace engine;

namespace {

constexpr Vec3 kBurstOffset{0, -1.67f, 0};
constexpr float kShortestMove = 0.4f;
constexpr float kLongestMove = 0.6f;

/// Sets every loose piece off through the middle of the view. Gives the seconds until the last has landed.
float WhirlPieces(Vec3 middle) {
  // Each piece draws its own time, and the wait has to cover the slowest: draws of 0.45 and 0.58
  // give 0.58. With no pieces it stays 0.
  float longest = 0;
  const auto whirl = [&](const Component& piece, Vec3 place) {
    const float seconds = Random().Real(kShortestMove, kLongestMove);
    tween::Path(piece.object(), {middle, place}, seconds);
    longest = std::max(longest, seconds);
  };

  const FruitItemCtrl& fruits = App::FruitItemCtrl();
  // Index i pairs a fruit with a place, so a kind's group must hold at least as many fruits as the
  // kind has places.
  for (const auto& [kind, places] : fruits.GetAllFruitPosBySort()) {
    const FruitList group = fruits.GetTargetGroupByType(kind);
    for (std::size_t i = 0; i < places.size(); ++i) whirl(*group[i], places[i]);
  }
  for (const PropItem* prop : App::PropCtrl().IdleProps()) whirl(*prop, prop->transform().position());
  for (const BarrierFragileBase* barrier : App::BarrierItemCtrl().GetAllBarrierFragileItem()) {
    const Body* body = barrier->object().Get<Body>();
    const bool isLoose = body && body->bodyType() != BodyType::Static;
    if (isLoose && barrier->brokenTimes() > 0) whirl(*barrier, barrier->transform().position());
  }
  return longest;
}

}  // namespace

void PropPositionItem::Trigger_InGame() {
  const Vec3 center = MiddleOfView() + kBurstOffset;
  PlayBurst(E_EasyPollType::Particle_Position, center);
  TriggerIn(center, kChainDelay);
}

Routine PropPositionItem::HandleProp_position() {
  Physics().setSimulating(false);
  co_await PhysicsStep();
  co_await Seconds(WhirlPieces(MiddleOfView()));
  Physics().setSimulating(true);
  TriggerEnd();
}
