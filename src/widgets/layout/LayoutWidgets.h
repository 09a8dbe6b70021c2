/*
 * Declares the registering call; the forward declaration spares including the registry's header.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterLayoutWidgets(engine::TypeRegistry& types);
