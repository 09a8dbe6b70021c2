#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// The switch that makes a canvas deaf: while this is disabled, the pointer goes through the canvas on its object.
/// A canvas without one takes presses. It counts on a canvas that is outermost or overrides sorting.
class Raycaster final : public Component {};

/// The object of the uppermost graphic that stops the pointer at a screen point, on any canvas; null when there is
/// none.
SceneObject* RaycastUi(Vec2 screen);

}  // namespace engine
