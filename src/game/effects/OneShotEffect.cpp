#include "game/effects/OneShotEffect.h"

#include "engine/particles/ParticleSystem.h"

using namespace engine;

void OneShotEffect::Describe(Fields<OneShotEffect>& fields) {
  fields.Add("particleType", &OneShotEffect::particleType).Add("delayPlayTime", &OneShotEffect::delayPlayTime);
}

void OneShotEffect::Play(std::string_view poolName) {
  mPoolName = poolName;
  object().SetActive(true);
  StopAllRoutines();  // an earlier play would cut this one short
  StartRoutine(PlayOnce());
}

void OneShotEffect::Finish() {
  switch (particleType) {
    case E_ParticleType::Visible: return object().SetActive(false);
    case E_ParticleType::Pool: return ReturnToPool(mPoolName);
    case E_ParticleType::Destroy: return object().Destroy();
  }
}

void OneShotEffect::CalculatePSTime() { mParticleMaxTime = ParticleSystem::LongestLifetime(object()); }

Routine OneShotEffect::PlayOnce() {
  if (delayPlayTime > 0) co_await Seconds(delayPlayTime);
  if (auto* particles = object().Get<ParticleSystem>()) particles->Restart();
  co_await Seconds(mParticleMaxTime);
  Finish();
}
