#include "foundation/math/Math3d.h"

#include <optional>

namespace DaxUtils::Math3d {
namespace {

using namespace engine;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

std::optional<Vec2> Crossing(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
  const Vec2 a = a2 - a1;
  const Vec2 b = b2 - b1;
  const float turn = Cross(a, b);
  if (turn == 0) return std::nullopt;
  const float alongA = Cross(b, a1 - b1) / turn;
  const float alongB = Cross(a, a1 - b1) / turn;
  if (alongA < 0 || alongA > 1 || alongB < 0 || alongB > 1) return std::nullopt;
  return a1 + a * alongA;
}

}  // namespace

Vec2 SquareToCircle(Vec2 input) {
  return {input.x * std::sqrt(1 - input.y * input.y / 2), input.y * std::sqrt(1 - input.x * input.x / 2)};
}

Vec3 RotateRound(Vec3 position, Vec3 center, Vec3 axis, float angle) {
  return center + glm::angleAxis(glm::radians(angle), Normalized(axis)) * (position - center);
}

bool IsLineLineIntersection(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) { return Crossing(a1, a2, b1, b2).has_value(); }

Vec3 LineLineIntersectionPoint(Vec3 lineAStart, Vec3 lineAEnd, Vec3 lineBStart, Vec3 lineBEnd) {
  return {Crossing(lineAStart, lineAEnd, lineBStart, lineBEnd).value_or(Vec2{0}), 0};
}

bool IsInsideLine(Vec2 start, Vec2 end, float x, float y) { return IsInsideLine({x, y, 0}, {start, 0}, {end, 0}); }

bool IsInsideLine(Vec3 p, Vec3 start, Vec3 end) {
  return glm::clamp(p, glm::min(start, end), glm::max(start, end)) == p;
}

Vec3 GetNormalPointOnLine(Vec3 point, Vec3 pathStart, Vec3 pathEnd) {
  return ProjectPointOnLine(pathStart, Normalized(pathEnd - pathStart), point);
}

Vec3 ProjectPointOnLine(Vec3 linePoint, Vec3 lineVec, Vec3 point) {
  return linePoint + lineVec * glm::dot(point - linePoint, lineVec);
}

Vec3 ProjectPointOnLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point) {
  const Vec3 foot = GetNormalPointOnLine(point, linePoint1, linePoint2);
  const SegmentSide side = PointOnWhichSideOfLineSegment(linePoint1, linePoint2, foot);
  if (side == SegmentSide::Within) return foot;
  return side == SegmentSide::AtOrBehindFirst ? linePoint1 : linePoint2;
}

SegmentSide PointOnWhichSideOfLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point) {
  const Vec3 segment = linePoint2 - linePoint1;
  const Vec3 offset = point - linePoint1;
  if (glm::dot(segment, offset) <= 0) return SegmentSide::AtOrBehindFirst;
  return glm::length(offset) <= glm::length(segment) ? SegmentSide::Within : SegmentSide::BeyondSecond;
}

}  // namespace DaxUtils::Math3d
