#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
}

namespace harness {

/// The type of every window that ShowWindow can open.
std::vector<std::string> WindowTypes();

/// Opens a window of the running scene's host with sample arguments, and gives its object. Throws engine::Error for an
/// unknown type, and outside the game scene; the content shell's windows also open in their own.
engine::SceneObject& ShowWindow(std::string_view type);

}  // namespace harness
