#pragma once

#include <string_view>
#include <vector>

namespace engine {

class SceneObject;
struct MarkupNode;

// Each makes its objects outside the scene, where nothing comes up yet, and throws Error for broken markup.

/// The tree of an `<object>` element.
SceneObject& BuildTree(const MarkupNode& root);
/// The roots of the scene of that name.
std::vector<SceneObject*> BuildScene(std::string_view name);

}  // namespace engine
