#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// Cuts what is below its object off at the object's rectangle, for the eye and for the pointer.
class RectClip final : public Component {};

}  // namespace engine
