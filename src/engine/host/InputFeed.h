#pragma once

#include "engine/core/Math.h"

union SDL_Event;

namespace engine {

/// Queues a mouse or keyboard event of a window of this size with the Input service. Other events are ignored.
void FeedInput(const SDL_Event& event, Vec2 windowSize);

}  // namespace engine
