/*
 * Declares the registration of the input components, forward-declaring the registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterInputWidgets(engine::TypeRegistry& types);
