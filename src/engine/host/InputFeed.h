#pragma once

#include "engine/core/Math.h"

union SDL_Event;

namespace engine {

/// Hands a mouse, keyboard or sensor event of a window of this size to the Input service. Other events are ignored.
void FeedInput(const SDL_Event& event, Vec2 windowSize);

}  // namespace engine
