/*
 * Declares the call that registers the bar components.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterBarWidgets(engine::TypeRegistry& types);
