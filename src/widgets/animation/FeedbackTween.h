#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/TweenHandle.h"

/// Plays one of five short animations that answer a press. A subclass may say on what, and how hard.
class FeedbackTween : public engine::Behaviour {
 public:
  enum class TweenType {
    PunchScale,
    PunchRotate,
    FadeInOut,    ///< its graphic dips and comes back
    FadeWave,     ///< grows from nothing, while its graphic comes and goes
    JellyBounce,  ///< squashes, stretches and settles
  };

  static void Describe(engine::Fields<FeedbackTween>& fields);

  /// Does nothing while it is playing.
  void RunTween();
  bool isTween() const { return running.isRunning(); }

  float duration = 0.3f;
  float power = 1;
  TweenType tweenType = TweenType::PunchScale;

 protected:
  const engine::Tween& feedback() const { return running; }

 private:
  static constexpr float kGentlePunch = 0.1f;

  virtual engine::SceneObject& animated() const { return object(); }
  /// How far PunchScale swings at a power of 1.
  virtual float punchSize() const { return kGentlePunch; }
  virtual const engine::Object& tweenId() const { return object(); }

  void OnStart() override { _scale = transform().localScale(); }
  /// Ends the tweens whose id is the object.
  void OnDisable() override;

  engine::Tween Start(engine::SceneObject& target) const;
  engine::Tween Punch(engine::SceneObject& target, float size) const;
  engine::TweenSequence FadeThrough(engine::SceneObject& target, float halfWay, float end) const;
  engine::Tween Jelly(engine::SceneObject& target) const;

  engine::Vec3 _scale{1};
  engine::Tween running;
};
