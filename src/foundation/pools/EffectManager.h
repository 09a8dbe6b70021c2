#pragma once

#include <string_view>

#include "foundation/pools/BhvParticlesCtrl.h"
#include "foundation/pools/PoolFactory.h"

/// Hands out the effects of the template folder "sfx" by name, from pools below its own object. Whatever gives an
/// effect gives null when there is no such template.
class EffectManager final : public engine::Behaviour {
 public:
  /// The one that came up last; null in a scene without one.
  static engine::Ref<EffectManager> Instace();

  /// With `usePool` the effect comes back by itself when it has stopped. `cacheMax` is PoolFactory's. A copy is named
  /// like its template's file, as it returns to the pool of its own name.
  BhvParticlesCtrl* GetParticles(std::string_view name, bool usePool = true, int cacheMax = 0);
  engine::SceneObject* GetObject(std::string_view name, int cacheMax = 0);
  /// These two leave the object where it is when there is no such template.
  void PutParticles(BhvParticlesCtrl& particle, std::string_view name) { PutObject(particle.object(), name); }
  void PutObject(engine::SceneObject& obj, std::string_view name);

  /// Puts the root's effect of that name, or a new one, at its origin. A scale of zero stands for 1.
  BhvParticlesCtrl* AddParticlesAt(engine::SceneObject& root, std::string_view poolName,
                                   engine::Vec3 scale = engine::Vec3{0});
  /// The root's effect of that name where it is, or a new one.
  BhvParticlesCtrl* GetParticlesAt(engine::SceneObject& root, std::string_view poolName);
  void RemoveParticlesAt(engine::SceneObject& root, std::string_view poolName);
  /// Takes back the active effects on and below the root.
  void RemoveAllParticlesAt(engine::SceneObject& root);

 private:
  void OnCreate() override;

  PoolFactory poolFactory;
};
