/*
 * Declares the registration of the label components, forward-declaring the registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterLabelWidgets(engine::TypeRegistry& types);
