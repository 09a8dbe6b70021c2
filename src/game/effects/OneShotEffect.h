#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"

/// What becomes of an effect that has played: it is hidden, goes back to its pool, or is destroyed.
enum class E_ParticleType { Visible, Pool, Destroy };

/// Plays the particles of its object once, and then puts the object away. A subclass knows where the pools are.
class OneShotEffect : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<OneShotEffect>& fields);

  /// Shows the object and plays it from the start. `poolName` is where it goes afterwards.
  void Play(std::string_view poolName = {});
  /// Puts the object away now.
  void Finish();

  /// Measures `particleMaxTime`: the longest life of its particles.
  void CalculatePSTime();
  float particleMaxTime() const { return mParticleMaxTime; }

  E_ParticleType particleType = E_ParticleType::Pool;
  float delayPlayTime = 0;

 protected:
  void OnCreate() override { CalculatePSTime(); }
  void OnDisable() override { CancelCalls(); }

 private:
  virtual void ReturnToPool(const std::string& poolName) = 0;
  void Begin();

  float mParticleMaxTime = 0;
  std::string mPoolName;
};
