#pragma once

#include "engine/scene/Behaviour.h"

/// Keeps its children on a circle in the world, lying or upright.
class BhvCircleLayout final : public engine::Behaviour {
 public:
  enum class ModeEnum { AverageFill, FixedStep };
  enum class CircleAxis {
    Horizontal,  ///< about y, starting on z
    Vertical,    ///< about z, starting on y
  };

  static constexpr int ONE_CIRCLE = 360;

  static void Describe(engine::Fields<BhvCircleLayout>& fields);

  /// Does at once what each frame does.
  void Execute();

  ModeEnum mode = ModeEnum::AverageFill;
  CircleAxis circleAxis = CircleAxis::Horizontal;
  /// Points each child's z axis away from the centre.
  bool lookAtToPivot = false;
  /// Degrees to the first child, and for a fixed step from each to the next.
  float offset = 0;
  float spacing = 0;
  float radius = 0;

 private:
  void OnUpdate() override { Execute(); }
};

/// Keeps its children on a circle on its own ground, a whole number of degrees apart.
class BhvCircle2D final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<BhvCircle2D>& fields);

  /// Does at once what each frame does.
  void Execute();

  float radius = 5;
  /// Degrees from x towards z.
  float offsetAngle = 0;
  /// Points each child's z axis away from the centre.
  bool lookAtToPivot = false;

 private:
  void OnUpdate() override { Execute(); }
};
