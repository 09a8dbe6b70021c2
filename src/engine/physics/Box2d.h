#pragma once

#include <box2d/box2d.h>

#include "engine/core/Math.h"

// For the sources of this folder alone: nothing else sees the physics library.

namespace engine {

inline b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace engine
