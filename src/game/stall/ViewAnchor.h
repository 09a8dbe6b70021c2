#pragma once

#include "engine/scene/Behaviour.h"

/// Keeps a piece of scenery, placed for a 9:16 screen, at its distance from an edge of the view on any other.
class ViewAnchor final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<ViewAnchor>& fields);

  /// Half the width and height of what the camera shows, in world units.
  static engine::Vec2 HalfView();

 private:
  void OnCreate() override;

  /// Which edges it follows: -1 is left or bottom, 1 right or top, and 0 neither.
  engine::Vec2 edge{0};
};
