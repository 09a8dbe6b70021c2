#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

/// Gives the edge collider and every line and polygon on and below its object one shape: the vessel for the fruits.
class Container final : public engine::Component {
 public:
  static void Describe(engine::Fields<Container>& fields);

 private:
  void OnCreate() override;
  std::vector<engine::Vec2> Outline() const;

  /// The corners from the left wall to the right one. A list that starts at x = 0 is the right half, and is mirrored.
  std::vector<engine::Vec2> points;
  /// How far from each corner its curve begins.
  float rounding = 1.2f;
  /// Both walls go straight up to here, which is far above where fruits appear.
  float top = 30;
};
