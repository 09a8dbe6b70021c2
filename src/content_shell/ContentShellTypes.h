#pragma once

namespace engine {
class TypeRegistry;
}

/// Also has the shell's tables loaded before the first scene.
void RegisterContentShellTypes(engine::TypeRegistry& types);
