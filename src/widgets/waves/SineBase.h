#pragma once

#include "engine/scene/Behaviour.h"

/// Runs a periodic wave and hands its value to a subclass in each frame.
class SineBase : public engine::Behaviour {
 public:
  enum class Wave { sine, triangle, sawtooth, reverseSawtooth, square };

  static void Describe(engine::Fields<SineBase>& fields);

  /// Starts the wave afresh, around the object's present state.
  void Init();
  float magnitude() const { return _magnitude; }
  /// Draws the random share of the magnitude anew.
  void setMagnitude(float magnitude);
  /// The last output: the wave times its magnitude.
  float GetValue() const { return value; }
  /// Jumps to this share of the period.
  void setPase(float share);
  /// Applies the present phase at once.
  void ApplyPhase();

  Wave wave = Wave::sine;
  /// In seconds, as are the offsets; 0 holds the phase at 0.
  float period = 4;
  float periodOffset = 0;
  float periodOffsetRandom = 0;
  float magnitudeRandom = 0;

 protected:
  void OnCreate() override { Init(); }

  /// Notes the state that the wave swings around.
  virtual void AfterInit() = 0;
  virtual void UpdateFromPhase(float output) = 0;

  /// For a subclass: the resting value of what it drives, and the value that it last left there.
  float initialValue = 0;
  float lastKnownValue = 0;

 private:
  void OnUpdate() override;
  /// From -1 to 1.
  float WaveFunc(float radians) const;
  float RadiansIn(float seconds) const;

  float _magnitude = 1;
  float mag = 0;  // the magnitude with its random share
  float phase = 0;
  float value = 0;
};
