#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

/// The banner that sweeps across the board when the last order is met.
class UIPassLvAmn final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UIPassLvAmn>& fields);

  /// Plays the banner and reports the level.
  void Open();

  /// The banner's animation calls these at its marked points.
  void PSStarTop();
  void PSStarBottom();
  void PSStarRainbow();
  void Close() { object().SetActive(false); }

 private:
  void OnCreate() override;

  engine::Ref<engine::ParticleSystem> psTop;
  engine::Ref<engine::ParticleSystem> psBottom;
  engine::Ref<engine::ParticleSystem> psRainbow;
  engine::Ref<engine::ParticleSystem> psBomb;
  engine::Ref<engine::Animator> animator;
};
