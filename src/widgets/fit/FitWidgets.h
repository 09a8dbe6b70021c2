/*
 * Declares the registration call for the fitting widgets, with the registry only forward-declared.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterFitWidgets(engine::TypeRegistry& types);
