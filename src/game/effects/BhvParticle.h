#pragma once

#include "game/effects/OneShotEffect.h"

/// An effect of the game's pools that plays once. Its particles scale with whatever it is put under.
class BhvParticle final : public OneShotEffect {
 private:
  void OnCreate() override;
  void ReturnToPool(const std::string& poolName) override;
};
