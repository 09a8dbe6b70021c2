#pragma once

namespace engine {
class TypeRegistry;
}

/// Lets scenes and templates name the offers, gains, celebrations, sign-in, sharing and the HUD's reward pieces.
void RegisterRedBagTypes(engine::TypeRegistry& types);
