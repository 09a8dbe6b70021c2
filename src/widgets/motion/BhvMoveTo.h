#pragma once

#include "engine/scene/Behaviour.h"

/// Moves its object straight towards a point or another object, gathering speed.
class BhvMoveTo final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<BhvMoveTo>& fields);

  void setSpeed(float newSpeed, float newSpeedMax, float accel);
  void MoveToObject(engine::SceneObject& obj);
  void MoveTo(engine::Vec3 position);
  void Stop() { _isRunning = false; }
  void OnComplete() { onFinishEvents.Invoke(); }

  engine::Ref<engine::SceneObject> targetObject;
  engine::Vec3 targetPos{0};
  bool activeAtStart = false;
  float speed = 1;
  float speedMax = 1;
  float acceleration = 0;
  bool isRotateToTarget = true;
  /// Nearer than this it has arrived.
  float closeLimitRange = 0.1f;
  /// Goes on after arriving, and reports that in each frame within range.
  bool followForever = false;
  engine::Event<> onFinishEvents;

 private:
  void OnStart() override { _isRunning |= activeAtStart; }
  void OnUpdate() override;

  bool _isRunning = false;
};
