/*
 * Draws a curve through points and measures it once, in the constructor, as straight distances
 * between ten samples per segment. At looks up the wanted length in that table and turns it back
 * into a curve parameter, so that equal shares cover nearly equal distances.
 */
#include "engine/tween/Spline.h"

#include <algorithm>
#include <glm/gtx/spline.hpp>

namespace engine {
namespace {

constexpr float kSamplesPerSegment = 10;

}  // namespace

Spline::Spline(std::vector<Vec3> through) : points(std::move(through)), lengths{0} {
  const auto sampleCount = static_cast<int>(kSamplesPerSegment) * (std::ssize(points) - 1);
  Vec3 last = points.front();
  for (int sample = 1; sample <= sampleCount; ++sample) {
    const Vec3 next = AtParameter(static_cast<float>(sample) / kSamplesPerSegment);
    lengths.push_back(lengths.back() + glm::distance(last, next));
    last = next;
  }
}

Vec3 Spline::At(float share) const {
  const float length = std::max(share, 0.0f) * lengths.back();
  const auto next = std::ranges::upper_bound(lengths, length);
  // Also serves a single point, whose table is just {0}; AtParameter needs two points.
  if (next == lengths.end()) return points.back();
  // With lengths 0, 2, 6 and a wanted 3 the sample is 1 + 1/4 = 1.25. The entry found is strictly
  // greater than the wanted length, so the divisor is not zero even where points coincide.
  const float sample = static_cast<float>(next - lengths.begin() - 1) + (length - next[-1]) / (*next - next[-1]);
  return AtParameter(sample / kSamplesPerSegment);
}

Vec3 Spline::AtParameter(float parameter) const {
  const int last = static_cast<int>(points.size()) - 1;
  const int segment = std::min(static_cast<int>(parameter), last - 1);
  const Vec3 from = points[segment];
  const Vec3 to = points[segment + 1];
  // Beyond its ends the curve is taken to go straight on.
  const Vec3 before = segment > 0 ? points[segment - 1] : 2.0f * from - to;
  const Vec3 after = segment + 1 < last ? points[segment + 2] : 2.0f * to - from;
  return glm::catmullRom(before, from, to, after, parameter - static_cast<float>(segment));
}

}  // namespace engine
