/*
 * Declares the registration call for the graying widgets.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterGrayWidgets(engine::TypeRegistry& types);
