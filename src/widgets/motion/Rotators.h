#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

/// Spins its object without end.
class BhvRotate final : public engine::Behaviour {
 public:
  enum class Space { World, Self };

  static void Describe(engine::Fields<BhvRotate>& fields);

  /// Degrees a second about each axis.
  engine::Vec3 angle{0};
  Space space = Space::Self;

 private:
  void OnUpdate() override;
};

/// Spins its object about the world's y axis, however its parent turns.
class BhvRotateAlone final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<BhvRotateAlone>& fields);

  /// Degrees a second.
  float speed = 60;

 private:
  void OnEnable() override { angles = transform().eulerAngles(); }
  void OnUpdate() override;

  engine::Vec3 angles{0};
};

/// Swings its object round another, to which it keeps the same side turned.
class BhvRotateAround final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<BhvRotateAround>& fields);

  engine::Ref<engine::SceneObject> pivot;
  engine::Vec3 rotateAxis{0};
  /// Degrees a second.
  float speed = 0;

 private:
  void OnUpdate() override;
};

/// Holds its object's local angles within limits, after everything else has turned it.
class BhvAngleClamp final : public engine::Behaviour {
 public:
  enum class ClampAxis { Y, X, Z };

  struct ClampData {
    static void Describe(engine::Fields<ClampData>& fields);

    bool enable = true;  ///< has no effect: every entry clamps
    ClampAxis axis = ClampAxis::Y;
    /// From -180 to 180. The start wins where they cross.
    float clampStart = 0;
    float clampEnd = 0;
  };

  static void Describe(engine::Fields<BhvAngleClamp>& fields);

  /// An angle from 0 to 360 as one above -180 and up to 180.
  static float WrapAngle(float value) { return value > 180 ? value - 360 : value; }

  std::vector<ClampData> clampData;

 private:
  void OnLateUpdate() override;
};
