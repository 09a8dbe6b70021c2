#pragma once

#include "engine/scene/Behaviour.h"

/// Keeps its object where another is.
class BhvPin final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<BhvPin>& fields);

  void Pin(engine::SceneObject& trans) { target = trans; }
  void UnPin() { target = nullptr; }

  engine::Ref<engine::SceneObject> target;

 private:
  void OnUpdate() override;
  void OnDestroy() override { UnPin(); }
};

/// A chase camera: it lags behind a point that turns with its target, and looks the way the target does.
class BhvCameraFollow final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<BhvCameraFollow>& fields);

  void Follow(engine::SceneObject& target, engine::Vec3 offset);
  void UnFollow();
  /// Jumps to the follow point, without turning.
  void ForceSetPostion();
  /// Looks at the target for so many seconds.
  void SetLookAtDelay(float time);
  /// Follows five times as closely for so many seconds.
  void SetRotateSpeedUp(float time);

  bool followAtStart = true;
  /// From the target to the follow point, turned by the target's yaw.
  engine::Vec3 pinOffset{0};
  /// The pitch and roll that it settles at.
  engine::Vec3 defaultRotation{0};
  engine::Ref<engine::SceneObject> followTarget;
  bool isLookAt = false;
  /// The share of the gap that closes in a second.
  float followLerpSpeed = 2;

 private:
  void OnStart() override { isFollow |= followAtStart && followTarget; }
  void OnLateUpdate() override;

  void SetLookAtDefault() { isLookAt = false; }
  void SetRotateLerpDefault() { followLerpSpeedPlus = 1; }
  engine::Vec3 FollowPoint() const;

  float followLerpSpeedPlus = 1;
  bool isFollow = false;
};
