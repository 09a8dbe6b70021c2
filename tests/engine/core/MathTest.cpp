/*
 * Converts Euler angles to a rotation and back, also at 90 degrees about x, where two axes
 * coincide.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Math, EulerAnglesSurviveTheRoundTrip) {
  for (const Vec3 angles : {Vec3{0}, Vec3{0, 0, 270}, Vec3{30, 200, 10}, Vec3{0, 180, 0}, Vec3{90, 40, 0}}) {
    EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f);
  }
}

}  // namespace
}  // namespace engine
