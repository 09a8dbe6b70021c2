#pragma once

#include <functional>

#include "engine/animation/AnimationState.h"

namespace engine {

/// Shows a track at a time in seconds. It does nothing once what it changes is gone.
/// With `isStart` it forgets any earlier play.
using TrackPlayer = std::function<void(float time, bool isStart)>;

/// Finds the track's property on `target` and reads the keys for it. Throws Error when either fails.
TrackPlayer BindTrack(const AnimationTrack& track, SceneObject& target);

}  // namespace engine
