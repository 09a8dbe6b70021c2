/*
 * Declares the call that registers the motion behaviours with a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterMotionWidgets(engine::TypeRegistry& types);
