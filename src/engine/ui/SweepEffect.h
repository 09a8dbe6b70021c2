#pragma once

#include "engine/render/Effects.h"
#include "engine/scene/Behaviour.h"

namespace engine {

/// An effect that runs over the graphic on its object as its progress goes from 0 to 1.
class SweepEffect : public Behaviour {
 public:
  static void Describe(Fields<SweepEffect>& fields);

  /// Starts from the beginning.
  void Play();
  /// Stays where it is.
  void Stop() { mIsPlaying = false; }
  bool isPlaying() const { return mIsPlaying; }

  float progress() const { return mProgress; }
  void setProgress(float progress) { mProgress = Clamp01(progress); }

  /// Adds its part to what the graphic is drawn with.
  virtual void Apply(Effects& effects) const = 0;

 private:
  void OnEnable() override;
  void OnUpdate() override;

  float mProgress = 0;
  float duration = 1;
  bool playOnEnable = false;
  bool loop = false;
  float loopDelay = 1;
  float elapsed = 0;
  bool mIsPlaying = false;
};

/// Burns the graphic away with a glowing edge or, with `reverse`, brings it in that way.
class DissolveEffect final : public SweepEffect {
 public:
  static void Describe(Fields<DissolveEffect>& fields);

  void Apply(Effects& effects) const override;

 private:
  bool reverse = false;
  Color edgeColor = Effects{}.dissolveColor;
};

/// Passes a band of light over the graphic.
class ShineEffect final : public SweepEffect {
 public:
  static void Describe(Fields<ShineEffect>& fields);

  void Apply(Effects& effects) const override;

 private:
  float width = Effects{}.shineWidth;
  float angle = Effects{}.shineAngle;
  float brightness = Effects{}.shineBrightness;
};

}  // namespace engine
