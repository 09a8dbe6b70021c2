/*
 * Declares the call that adds the sprite widgets to a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterSpriteWidgets(engine::TypeRegistry& types);
