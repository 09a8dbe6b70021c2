#pragma once

namespace engine {
class TypeRegistry;
}

/// Registers the props, and the pools, effects and tips that they come with.
void RegisterPropTypes(engine::TypeRegistry& types);
