#pragma once

namespace engine {
class TypeRegistry;
}

/// The components of the game scene's world: its root, fruits, barriers, themes and stall.
void RegisterBoardTypes(engine::TypeRegistry& types);
