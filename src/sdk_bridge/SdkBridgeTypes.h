#pragma once

namespace engine {
class TypeRegistry;
}

/// Lets templates name the bridge's components, and adds its launch hooks.
void RegisterSdkBridgeTypes(engine::TypeRegistry& types);
