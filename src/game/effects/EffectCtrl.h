#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine

/// Plays a pooled particle effect at a world position, and hands it back when its time is over.
class EffectCtrl final : public engine::Object {
 public:
  static EffectCtrl& I() { return engine::Single<EffectCtrl>(); }

  /// For as long as its particles live.
  void PlayAndAutoRecycle(engine::SceneObject* trsParent, std::string_view particleName, engine::Vec3 pos);
  /// For `leftTime` seconds. Systems named "Ring" or "Glow" take the colour whole, the others at every second key of
  /// their colour over lifetime.
  void PlayWithColorAndAutoRecycle(engine::SceneObject* trsParent, std::string_view particleName, engine::Vec3 pos,
                                   float leftTime, engine::Color c);
  /// For `leftTime` seconds. Every system but those named "Glow" takes the colour as its start colour.
  void PlayWithColorAndAutoRecycleBase1(engine::SceneObject* trsParent, std::string_view particleName, engine::Vec3 pos,
                                        float leftTime, engine::Color c);

  /// The longest life among the particles of a system and of those below it.
  static float CalculatePSTime(const engine::ParticleSystem& psTarget);
};
