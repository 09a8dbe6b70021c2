#pragma once

#include "engine/scene/Transform.h"

/// Directions and turns in degrees. A direction of no length turns nothing.
namespace Heading {

inline constexpr engine::Vec3 kUp{0, 1, 0};
inline constexpr engine::Vec3 kForward{0, 0, 1};

engine::Quat About(engine::Vec3 axis, float degrees);
/// That share of the shortest turn from one direction to another. Opposite ones turn about `spareAxis`.
engine::Quat Between(engine::Vec3 from, engine::Vec3 to, engine::Vec3 spareAxis, float share = 1);
/// The angle about y from z to the direction.
float YawOf(engine::Vec3 direction);
/// Points the object's z axis along a direction in the world, with its y axis as far up as that allows.
void Face(engine::Transform& transform, engine::Vec3 direction);
/// That share of the shorter way round from one angle to another.
float LerpAngle(float from, float to, float share);

}  // namespace Heading
