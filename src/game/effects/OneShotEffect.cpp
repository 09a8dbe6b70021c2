#include "game/effects/OneShotEffect.h"

#include "engine/particles/ParticleSystem.h"

using namespace engine;

void OneShotEffect::Describe(Fields<OneShotEffect>& fields) {
  fields.Add("particleType", &OneShotEffect::particleType).Add("delayPlayTime", &OneShotEffect::delayPlayTime);
}

void OneShotEffect::Play(std::string_view poolName) {
  mPoolName = poolName;
  object().SetActive(true);
  CancelCalls();  // an earlier play would cut this one short
  if (!object().activeInHierarchy()) return;
  if (delayPlayTime <= 0) return Begin();
  CallLater(delayPlayTime, [this] { Begin(); });
}

void OneShotEffect::Finish() {
  switch (particleType) {
    case E_ParticleType::Visible: return object().SetActive(false);
    case E_ParticleType::Pool: return ReturnToPool(mPoolName);
    case E_ParticleType::Destroy: return object().Destroy();
  }
}

void OneShotEffect::CalculatePSTime() { mParticleMaxTime = ParticleSystem::LongestLifetime(object()); }

// Timed calls, unlike a routine, allocate nothing, and some effects play over and over on a resting board.
void OneShotEffect::Begin() {
  if (auto* particles = object().Get<ParticleSystem>()) particles->Restart();
  CallLater(mParticleMaxTime, [this] { Finish(); });
}
