/*
 * Declares the call that registers the data list components.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterAssetWidgets(engine::TypeRegistry& types);
