/*
 * Makes particles scale with the hierarchy before the base class sets up, and returns finished
 * effects to EasyPoolMgr.
 */
#include "game/effects/BhvParticle.h"

#include "engine/particles/ParticleSystem.h"
#include "game/pools/EasyPoolMgr.h"

void BhvParticle::OnCreate() {
  engine::ParticleSystem::ScaleWithHierarchy(object());
  OneShotEffect::OnCreate();
}

void BhvParticle::ReturnToPool(const std::string& poolName) { EasyPoolMgr::I()->PutTarget(poolName, &object()); }
