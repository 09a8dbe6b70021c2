/*
 * Declares the call that adds the window widgets to a type registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterWindowWidgets(engine::TypeRegistry& types);
