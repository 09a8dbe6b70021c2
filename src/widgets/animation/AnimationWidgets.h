/*
 * Declares the function that registers the animation widgets with a given registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterAnimationWidgets(engine::TypeRegistry& types);
