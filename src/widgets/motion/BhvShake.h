#pragma once

#include "engine/scene/Behaviour.h"

/// Jolts its object to a random place near its own in each frame, for a while.
class BhvShake final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<BhvShake>& fields);

  /// A time that is not above 0 stands for `shakeTime`.
  void Shake(float time, float intensityScale);
  void OnEventShake() { Shake(0.5f, 1); }
  bool isShaking() const { return mIsShaking; }

  /// Each jolt starts from the last, so the object wanders and stays where it ends.
  bool moveingMode = false;
  /// The jolts weaken by `damping` in each sixtieth of a second, and end when nothing is left.
  bool decayMode = false;
  float damping = 0.01f;
  float shakeTime = 0.5f;
  /// The furthest jolt along each axis.
  engine::Vec3 intensity{0.05f};

 private:
  void OnUpdate() override;
  /// False once nothing is left.
  bool Decay();
  void Settle();

  engine::Vec3 _intensity{0};
  engine::Vec3 _originPos{0};
  float _timer = 0;
  bool mIsShaking = false;
};
