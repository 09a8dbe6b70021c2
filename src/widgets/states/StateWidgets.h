/*
 * Declares the call that adds the state widgets to a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterStateWidgets(engine::TypeRegistry& types);
