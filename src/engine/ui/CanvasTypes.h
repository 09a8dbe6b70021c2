#pragma once

namespace engine {

class TypeRegistry;

/// Lets templates name canvases, graphics, their effects and the layout components.
void RegisterCanvasTypes(TypeRegistry& types);

}  // namespace engine
