#pragma once

namespace engine {
class TypeRegistry;
}

/// Lets scenes and templates name the reward layer's behaviours.
void RegisterRewardTypes(engine::TypeRegistry& types);
