#pragma once

#include "game/effects/OneShotEffect.h"

using E_RBParticleType = E_ParticleType;

/// A burst of the reward layer. One of type Pool goes back to RBCtrl's pools, and is destroyed when it has none there.
class RBBhvParticle final : public OneShotEffect {
 private:
  void ReturnToPool(const std::string& poolName) override;
};
