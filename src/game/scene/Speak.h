#pragma once

#include "engine/scene/Component.h"

/// A mark that a scene may put on an object. It does nothing.
class Speak final : public engine::Component {};
