/*
 * Times bare work for the game's figures to be held against. The physics step runs Box2D directly
 * in this process, on a heap of circles in a box without a lid, while drawing and opening a window
 * are left to the separate program zefaro-bare.
 */
#include "bench/Floors.h"

#include <box2d/box2d.h>

#include "bench/Samples.h"
#include "engine/core/Clock.h"

namespace bench {
namespace {

constexpr int kCircles = 55, kCirclesInARow = 8;
constexpr float kRadius = 0.55f, kHalfWidth = 5.1f, kWallHeight = 20, kGravity = 20;
constexpr int kSettlingSteps = 150, kTimedSteps = 500;

void BuildHeap(b2World& world) {
  const b2BodyDef still;
  b2Body& walls = *world.CreateBody(&still);
  const b2Vec2 corners[] = {{-kHalfWidth, kWallHeight}, {-kHalfWidth, 0}, {kHalfWidth, 0}, {kHalfWidth, kWallHeight}};
  for (std::size_t i = 1; i < std::size(corners); ++i) {
    b2EdgeShape edge;
    edge.SetTwoSided(corners[i - 1], corners[i]);
    walls.CreateFixture(&edge, 0);
  }

  b2CircleShape circle;
  circle.m_radius = kRadius;
  for (int i = 0; i < kCircles; ++i) {
    const auto row = static_cast<float>(i / kCirclesInARow), column = static_cast<float>(i % kCirclesInARow);
    b2BodyDef loose;
    loose.type = b2_dynamicBody;
    // Number 9 is in row 1, column 1, and starts at -3.15, 2.15. The spacing of 1.15 exceeds the
    // diameter of 1.1, so no two circles overlap at first.
    loose.position = {-4.4f + 1.15f * column + 0.1f * row, 1 + 1.15f * row};  // askew, so that the rows interlock
    world.CreateBody(&loose)->CreateFixture(&circle, 1);
  }
}

}  // namespace

double BareStepSeconds() {
  b2World world{{0, -kGravity}};
  // Box2D skips sleeping bodies, which would make a settled heap cost next to nothing.
  world.SetAllowSleeping(false);
  BuildHeap(world);
  const auto step = [&](int count) {
    for (int i = 0; i < count; ++i) world.Step(engine::Clock::kPhysicsStep, 8, 3);
  };
  // Untimed, so that the clock starts on a heap full of contacts and not on circles in free fall.
  step(kSettlingSteps);
  const Stopwatch watch;
  step(kTimedSteps);
  return watch.seconds() / kTimedSteps;
}

double BareDrawSeconds() { return RunForNumber({"zefaro-bare", "60"}); }

FirstFrame BareWindow() { return RunToFirstFrame({"zefaro-bare"}); }

}  // namespace bench
