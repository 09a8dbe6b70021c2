#pragma once

#include "engine/scene/Behaviour.h"
#include "foundation/pools/IPoolRecycle.h"

namespace engine {
class ParticleSystem;
}

/// Steers the particle effect on its object, and returns the object to its pool when the effect is over.
class BhvParticlesCtrl final : public engine::Behaviour, public IPoolRecycle {
 public:
  static void Describe(engine::Fields<BhvParticlesCtrl>& fields);

  /// An effect that no longer loops is over when its particles have stopped.
  BhvParticlesCtrl& SetLoop(bool state);
  /// Whether the effect is over when its particles have stopped.
  BhvParticlesCtrl& SetAutoRecycle(bool automatic);
  /// Has the effect be over after so many seconds; with 0, when its particles have stopped.
  BhvParticlesCtrl& SetLifeTime(float lifetime);
  /// Plays from the start.
  BhvParticlesCtrl& Reset();
  /// The position is in the world.
  BhvParticlesCtrl& SetTransform(engine::Vec3 localScale, engine::Vec3 position);
  BhvParticlesCtrl& SetTransform(engine::Vec3 localScale, engine::Vec3 position, engine::Vec3 angle);

  /// Stops the particles, once one of the setters above has found them.
  void Stop();
  /// Returns the object now: to the EffectManager if it came from there, else to the nearest pool above it.
  void Recycle();

  /// Whether it returns to its pool when it is over.
  bool recycle = true;
  /// Whether it shrinks to nothing first, in `fadeTime` seconds.
  bool FadeAnimation = false;
  float fadeTime = 0.5f;
  bool fromEffectManager = false;

 private:
  void OnCreate() override;
  void OnRecycleGet() override {}
  void OnRecyclePut() override;

  /// Finds the particles on the object, for Stop as well.
  engine::ParticleSystem* LookUp();
  void OnParticlesStopped();
  engine::Routine DelayRecycle(float lifetime);
  void Finish();

  engine::Ref<engine::ParticleSystem> particle;
  bool endsWithParticles = true;
};
