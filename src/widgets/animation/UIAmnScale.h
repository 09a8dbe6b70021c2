#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/TweenHandle.h"

enum class E_ScaleType { Twice, WithRotateMove };

/// Draws the eye: its object swells twice, rests, and does so again.
class UIAmnScale final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UIAmnScale>& fields);

  void Play();
  /// Ends every tween of the object, and leaves it as they had it.
  void Stop();

  E_ScaleType scaleType = E_ScaleType::Twice;
  float deltaPlayTime = 0.01f;  ///< the wait before the first beat
  float deltaTime = 2;          ///< the rest after each pair of beats
  float runTime = 0.1f;         ///< half a beat
  float scaleRateOffset = 0.1f;
  /// For WithRotateMove: the whole tilt in degrees, half to each side, and the sway.
  float rotateOffset = 10;
  engine::Vec3 posOffset{0};
  bool isRunOnEnable = false;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override {
    if (mIsAct) Stop();
  }

  engine::Routine StartLoop();
  /// `side` is -1 for the left, 1 for the right and 0 for at rest.
  void AppendPose(float side);

  bool mIsAct = false;  // once played
  bool mIsPlay = false;
  engine::Vec3 scaleInit{1};
  engine::Vec3 eulerInit{0};
  engine::Vec3 localPosInit{0};
  engine::TweenSequence seq;
};
