#pragma once

namespace engine {
class TypeRegistry;
}

/// Lets templates name the shell's components, and adds the launch hook that loads its tables.
void RegisterContentShellTypes(engine::TypeRegistry& types);
