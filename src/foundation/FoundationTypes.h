#pragma once

namespace engine {
class TypeRegistry;
}

/// Lets templates name the components of the foundation kit.
void RegisterFoundationTypes(engine::TypeRegistry& types);
