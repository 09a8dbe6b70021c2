#pragma once

namespace engine {

class TypeRegistry;

/// Lets templates name the components that answer the pointer.
void RegisterControlTypes(TypeRegistry& types);

}  // namespace engine
