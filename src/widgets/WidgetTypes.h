#pragma once

namespace engine {
class TypeRegistry;
}

/// Lets templates name the widgets.
void RegisterWidgetTypes(engine::TypeRegistry& types);
