/*
 * Casts rays at placed boxes and spheres and checks distance, normal and the choice of the
 * nearest, then takes screenshots to see a debug line appear and expire.
 */
#include <fmt/format.h>

#include "engine/host/Screenshot.h"
#include "engine/physics/Collider3D.h"
#include "engine/render/DebugLines.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using Rays = EngineTest;

TEST_F(Rays, ASolidIsHitWhereItsObjectPutsIt) {
  struct Case {
    const char* placement;
    const char* solid;
    float distance;  // 0 for a miss
    Vec3 normal{0, 0, -1};
  };
  // The ray starts at z = -10. In the first case the box's near face is at (1 - 0.5) x 4 = 2, so
  // the distance is 12; the sphere scaled by -2 has radius 1, and 0.6 off its axis it is met at z
  // = -0.8.
  const Case cases[] = {
      {R"(scale="1,1,4")", R"(BoxCollider3D center="0,0,1")", 12},
      {R"(position="0.2,0" rotation="0,45,0")", "BoxCollider3D", 9.493f, {-0.707f, 0, -0.707f}},
      {R"(position="0.8,0" rotation="0,45,0")", "BoxCollider3D", 0},
      {R"(position="0.6,0")", "BoxCollider3D", 0},
      {R"(position="0,0,-10")", "BoxCollider3D", 0},
      {R"(position="0.6,0" scale="1,-2,1")", "SphereCollider", 9.2f, {-0.6f, 0, -0.8f}},
      {R"(position="0,0,-12")", "SphereCollider", 0},
      {R"(scale="0")", "SphereCollider", 0},
      {R"(active="false")", "SphereCollider", 0},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(expected.placement);
    SceneObject& solid = Build(fmt::format("<object {}><{}/></object>", expected.placement, expected.solid));
    // Distance is in world units though the direction has length 3. A miss takes on the expected
    // normal, so that its distance alone is judged.
    const RaycastHit hit = Raycast({{0, 0, -10}, {0, 0, 3}}).value_or(RaycastHit{.normal = expected.normal});
    EXPECT_NEAR(hit.distance, expected.distance, 0.001f);
    EXPECT_LT(glm::distance(hit.normal, expected.normal), 0.001f);
    solid.DestroyNow();
  }
}

TEST_F(Rays, TheNearestSolidIsHit) {
  for (const int z : {5, 2, 8})
    Build(fmt::format(R"(<object name="z{0}" position="0,0,{0}"><SphereCollider/></object>)", z));
  EXPECT_EQ(Raycast({})->collider->object().name(), "z2");
  EXPECT_EQ(Raycast({})->point, Vec3(0, 0, 1.5f));
  EXPECT_FALSE(Raycast({.direction = Vec3{0}}));
}

TEST_F(Rays, ADebugLineShowsForItsTime) {
  Build(R"(<object position="0,0,-10"><Camera/><DebugLines/></object>)");
  DebugLines::DrawLine({-1, 0, 0}, {1, 0, 0}, kWhite, 0.3f);
  for (const Pixel expected : {Pixel{255, 255, 255, 255}, Pixel{0, 0, 0, 255}}) {
    // The line lasts 0.3 seconds: it shows at 0.2 and is gone at 0.4.
    Wait(0.2f);
    EXPECT_EQ(TakeScreenshot().Crop({600, 960, 1, 1}).pixels.front(), expected);
  }
}

}  // namespace
