/*
 * Takes a particle effect from a named pool, plays it, and schedules its return. All three Play
 * methods go through PlayFor, which hands back the effect's particle systems so that the coloured
 * variants can dye them. When the pool is missing that list is empty, and their loops do nothing.
 */
#include "game/effects/EffectCtrl.h"

#include <optional>

#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/pools/EasyPoolMgr.h"

using namespace engine;

namespace {

constexpr std::string_view kRing = "Ring";
constexpr std::string_view kGlow = "Glow";

/// Gives the effect's systems; none when there is no such pool.
std::vector<ParticleSystem*> PlayFor(SceneObject* parent, std::string_view pool, Vec3 position,
                                     std::optional<float> seconds) {
  SceneObject* effect = EasyPoolMgr::I()->GetTarget(pool, parent, position);
  if (!effect) return {};
  const Ref<ParticleSystem> particles = effect->Get<ParticleSystem>();
  particles->Play();
  // Without a given time, the effect stays out for its longest particle lifetime. The pool's name
  // is copied into the callback, since the text behind the view may be gone by then.
  tween::Delay(*effect, seconds ? *seconds : EffectCtrl::CalculatePSTime(*particles),
               {effect, [effect, name = std::string(pool)] { EasyPoolMgr::I()->PutTarget(name, effect); }});
  return effect->GetAllInChildren<ParticleSystem>();
}

void DyeOverLifetime(ParticleSystem& system, Color color) {
  auto& keys = system.colorOverLifetime.colorKeys;
  if (const std::string& name = system.object().name(); name == kRing || name == kGlow) {
    // A single key gives one colour for the whole lifetime.
    keys = {{0, color}};
    return;
  }
  // With no keys there would be nothing to dye. These two make the particle go from white to the
  // colour.
  if (keys.empty()) keys = {{0, kWhite}, {1, kWhite}};
  // Of five keys, those at 1 and 3 change and those at 0, 2 and 4 stay. Key times are kept, and a
  // list of one key is left as it is.
  for (std::size_t i = 1; i < keys.size(); i += 2) keys[i].value = color;
}

}  // namespace

void EffectCtrl::PlayAndAutoRecycle(SceneObject* trsParent, std::string_view particleName, Vec3 pos) {
  PlayFor(trsParent, particleName, pos, std::nullopt);
}

void EffectCtrl::PlayWithColorAndAutoRecycle(SceneObject* trsParent, std::string_view particleName, Vec3 pos,
                                             float leftTime, Color c) {
  for (ParticleSystem* system : PlayFor(trsParent, particleName, pos, leftTime)) DyeOverLifetime(*system, c);
}

void EffectCtrl::PlayWithColorAndAutoRecycleBase1(SceneObject* trsParent, std::string_view particleName, Vec3 pos,
                                                  float leftTime, Color c) {
  for (ParticleSystem* system : PlayFor(trsParent, particleName, pos, leftTime)) {
    if (system->object().name() != kGlow) system->startColor = c;
  }
}

float EffectCtrl::CalculatePSTime(const ParticleSystem& psTarget) {
  return ParticleSystem::LongestLifetime(psTarget.object());
}
