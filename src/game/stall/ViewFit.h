#pragma once

#include "engine/scene/Behaviour.h"

/// Half the width and height of what the game's camera shows on this screen, in world units.
engine::Vec2 HalfView();

/// Keeps a piece of scenery, placed for a 9:16 screen, at its distance from an edge of the view on any other.
class ViewAnchor final : public engine::Component {
 public:
  static void Describe(engine::Fields<ViewAnchor>& fields);

 private:
  void OnCreate() override;

  /// How far it follows which edges: -1 is left or bottom, 1 right or top, and 0 neither.
  engine::Vec2 edge{0};
};

/// Scales the sprite on its object evenly until it is as wide as the view.
class ViewCover final : public engine::Component {
 public:
  static void Describe(engine::Fields<ViewCover>& fields);

 private:
  void OnCreate() override;

  /// How far it reaches beyond each side.
  float margin = 0;
};
