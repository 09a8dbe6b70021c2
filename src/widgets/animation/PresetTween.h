#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/TweenHandle.h"

/// Plays one of five short answers on its object.
class PresetTween final : public engine::Behaviour {
 public:
  enum class TweenType {
    PunchScale,
    PunchRotate,
    FadeInOut,    ///< its graphic dips and comes back
    FadeWave,     ///< grows from nothing, while its graphic comes and goes
    JellyBounce,  ///< squashes, stretches and settles
  };

  static void Describe(engine::Fields<PresetTween>& fields);

  /// Does nothing while it is playing.
  void RunTween();
  bool isTween() const { return playing.isRunning(); }

  float duration = 0.3f;
  float power = 1;
  TweenType tweenType = TweenType::PunchScale;

 private:
  void OnStart() override { _scale = transform().localScale(); }
  void OnDisable() override;

  engine::Tween Begin();
  engine::TweenSequence FadeThrough(float halfWay, float atEnd);

  engine::Vec3 _scale{1};
  engine::Tween playing;
};
