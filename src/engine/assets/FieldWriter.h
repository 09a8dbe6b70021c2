#pragma once

#include <vector>

namespace engine {

class Component;
class SceneObject;
struct MarkupNode;

/// Sets a component's fields from its element. `roots` are those of the file being built, which `#name` may search.
/// Throws Error.
void WriteFields(Component& component, const MarkupNode& node, const std::vector<SceneObject*>& roots);

}  // namespace engine
