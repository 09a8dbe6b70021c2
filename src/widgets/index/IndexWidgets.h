/*
 * Declares the registration call for the index widgets.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterIndexWidgets(engine::TypeRegistry& types);
