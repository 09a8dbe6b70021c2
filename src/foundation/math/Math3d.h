#pragma once

#include "engine/core/Math.h"

/// Points, lines and segments.
namespace DaxUtils::Math3d {

/// Maps the square from -1 to 1 onto the unit disc.
engine::Vec2 SquareToCircle(engine::Vec2 input);
/// Turns a position by `angle` degrees about an axis through `center`.
engine::Vec3 RotateRound(engine::Vec3 position, engine::Vec3 center, engine::Vec3 axis, float angle);

/// Whether two segments meet, be it at an end. Parallel ones never do.
bool IsLineLineIntersection(engine::Vec2 a1, engine::Vec2 a2, engine::Vec2 b1, engine::Vec2 b2);
/// Where two segments meet in the x-y plane; the zero vector when they do not.
engine::Vec3 LineLineIntersectionPoint(engine::Vec3 lineAStart, engine::Vec3 lineAEnd, engine::Vec3 lineBStart,
                                       engine::Vec3 lineBEnd);

/// Whether the point is within the upright box that the two ends span, edges included.
bool IsInsideLine(engine::Vec2 start, engine::Vec2 end, float x, float y);
bool IsInsideLine(engine::Vec3 p, engine::Vec3 start, engine::Vec3 end);

/// The nearest point of the line through both ends; `pathStart` when they coincide.
engine::Vec3 GetNormalPointOnLine(engine::Vec3 point, engine::Vec3 pathStart, engine::Vec3 pathEnd);
/// The same for a line given by a point and a direction of length 1.
engine::Vec3 ProjectPointOnLine(engine::Vec3 linePoint, engine::Vec3 lineVec, engine::Vec3 point);
/// The nearest point of the segment.
engine::Vec3 ProjectPointOnLineSegment(engine::Vec3 linePoint1, engine::Vec3 linePoint2, engine::Vec3 point);

enum class SegmentSide { Within, AtOrBehindFirst, BeyondSecond };
/// Where a point of the line lies with regard to the segment.
SegmentSide PointOnWhichSideOfLineSegment(engine::Vec3 linePoint1, engine::Vec3 linePoint2, engine::Vec3 point);

}  // namespace DaxUtils::Math3d
