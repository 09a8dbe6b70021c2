/*
 * Declares the call that adds the wave widgets to a type registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterWaveWidgets(engine::TypeRegistry& types);
