#pragma once

namespace engine {

class TypeRegistry;

/// Lets templates name the engine's own components.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace engine
