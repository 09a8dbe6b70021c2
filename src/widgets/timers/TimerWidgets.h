/*
 * Declares the call that adds the timer widgets to a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterTimerWidgets(engine::TypeRegistry& types);
