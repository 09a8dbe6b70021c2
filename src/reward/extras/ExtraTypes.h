#pragma once

namespace engine {
class TypeRegistry;
}

/// Lets templates name the extra chances and withdrawals, and the turntable.
void RegisterExtraTypes(engine::TypeRegistry& types);
