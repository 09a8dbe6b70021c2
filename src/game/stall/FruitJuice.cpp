/*
 * Emits particles one at a time from a routine and, separately, turns the object about z to face a
 * target.
 */
#include "game/stall/FruitJuice.h"

#include "engine/particles/ParticleSystem.h"

using namespace engine;

namespace {

constexpr int kShots = 10;
constexpr float kShotPause = 1;

}  // namespace

void FruitJuice::Describe(Fields<FruitJuice>& fields) {
  fields.Add("target", &FruitJuice::target).Add("force", &FruitJuice::force);
}

Routine FruitJuice::DelayShoot() {
  for (int i = 0; i < kShots; ++i) {
    co_await Seconds(kShotPause);
    object().Get<ParticleSystem>()->Emit(1);
  }
}

void FruitJuice::ResetRotation() {
  const Vec3 way = target->transform().position() - transform().position();
  // atan2 keeps the quadrant: a target at (-1, 1) from here gives 135 degrees.
  transform().setEulerAngles({0, 0, glm::degrees(std::atan2(way.y, way.x))});
}
