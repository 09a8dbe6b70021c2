/*
 * Declares the registering call without including the registry's header.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterListWidgets(engine::TypeRegistry& types);
