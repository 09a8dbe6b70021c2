#pragma once

#include "engine/core/Math.h"

namespace harness {

/// Starts a level as the level test panel does. Throws engine::Error outside the game scene.
void StartLevel(int level);

/// Whether a place in the world shows between the counter and the prop shelf.
bool IsInReach(engine::Vec2 place);

}  // namespace harness
