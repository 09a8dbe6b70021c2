#pragma once

#include "engine/core/Routine.h"
#include "game/fruits/FruitItem.h"

/// How long a prop stays in use after its last light trail has left.
inline constexpr float kTrailsLingerTime = 0.75f;

/// Marks the fruits dead, and sends a light trail from the rainbow button to each in turn. `onArrival` is not called
/// for a fruit that has left the board by then.
engine::Routine SendLightTrails(FruitList fruits, engine::Callback<FruitItem&> onArrival);
