#pragma once

#include "engine/scene/Behaviour.h"

/// A homing missile: it flies along its heading, and turns towards its target the more sharply the nearer that is.
class BhvTrackTo final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<BhvTrackTo>& fields);

  void Track(engine::SceneObject& obj);
  void Track(engine::SceneObject& obj, float newSpeed, float newRadian);
  /// Homes in on a fixed point.
  void Track(engine::Vec3 position);
  /// Also takes away its speed.
  void Stop();
  bool IsTracking() const { return isTracking; }

  float speed = 30;
  float maxSpeed = 30;
  float accel = 1;
  /// Over the distance, the share of the turn that each frame makes.
  float radian = 1;
  /// Heads along its y axis, not its z axis.
  bool mode2d = false;
  engine::Event<> onHitTarget;
  /// The target was hidden or destroyed on the way.
  engine::Event<> onCancelTarget;

 private:
  void OnUpdate() override;
  void Fly();

  engine::Ref<engine::SceneObject> target;
  engine::Vec3 targetPosition{0};
  bool isTracking = false;
  bool isTargetFixed = false;
};
