#pragma once

namespace engine {
class TypeRegistry;
}

/// The loading screen, the HUD and their windows.
void RegisterScreenTypes(engine::TypeRegistry& types);
