/*
 * Collects timed lines and draws them as thin quads in screen space. The static calls reach the
 * component through a shared reference that OnEnable sets, so the last one enabled receives the
 * lines. Draw projects them through the main camera, and OnLateUpdate drops those whose time is
 * up.
 */
#include "engine/render/DebugLines.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr int kOverEverything = 32767;
constexpr float kHalfWidth = 2;  // pixels
constexpr int kCircleSides = 32;

}  // namespace

DebugLines::DebugLines() { setSortingOrder(kOverEverything); }

void DebugLines::DrawLine(Vec3 from, Vec3 to, Color color, float seconds) {
  DebugLines* shown = Single<Ref<DebugLines>>();
  if (shown && shown->isActiveAndEnabled()) shown->mLines.push_back({from, to, color, Time().now() + seconds});
}

void DebugLines::DrawCircle(Vec3 center, float radius, Color color, float seconds) {
  const auto corner = [&](int index) {
    const float angle = 2 * kPi * static_cast<float>(index) / kCircleSides;
    return center + Vec3{std::cos(angle), std::sin(angle), 0} * radius;
  };
  for (int side = 0; side < kCircleSides; ++side) DrawLine(corner(side), corner(side + 1), color, seconds);
}

void DebugLines::Draw(DrawList& list) {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  for (const Line& line : mLines) {
    const Vec2 from = camera->WorldToScreenPoint(line.from);
    const Vec2 to = camera->WorldToScreenPoint(line.to);
    // Its ends are squared off, so that a line seen end-on still shows as a dot.
    const Vec2 direction = Normalized(to - from);
    // On screen, a line from (0, 0) to (10, 0) becomes a quad from (-2, -2) to (12, 2). A line
    // without length is given the x direction.
    const Vec2 along = (direction == Vec2{0} ? Vec2{1, 0} : direction) * kHalfWidth;
    const Vec2 across{-along.y, along.x};
    const Vertex corners[] = {
        {from - along - across}, {from - along + across}, {to + along + across}, {to + along - across}};
    list.AddQuads(corners, Mat4{1}, PaintWith(nullptr, line.color));
  }
}

void DebugLines::OnEnable() { Single<Ref<DebugLines>>() = this; }

void DebugLines::OnLateUpdate() {
  // With 0 seconds, `until` equals the time of drawing, so the strict comparison keeps the line
  // until the clock moves on.
  std::erase_if(mLines, [](const Line& line) { return line.until < Time().now(); });
}

}  // namespace engine
