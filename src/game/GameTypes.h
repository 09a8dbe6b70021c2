#pragma once

namespace engine {
class TypeRegistry;
}

/// Lets scenes and templates name the puzzle's behaviours.
void RegisterGameTypes(engine::TypeRegistry& types);
