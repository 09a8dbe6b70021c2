#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A Catmull-Rom curve through points, addressed by its length.
class Spline {
 public:
  /// Needs at least one point.
  explicit Spline(std::vector<Vec3> points);

  /// The point at this share of the length, from 0 to 1.
  Vec3 At(float share) const;

 private:
  /// The n-th point lies at parameter n.
  Vec3 AtParameter(float parameter) const;

  std::vector<Vec3> points;
  std::vector<float> lengths;  // from the start to each sample
};

}  // namespace engine
