#pragma once

#include <string_view>

namespace engine {
class SceneObject;
}

/// Operations on all the children of an object.
namespace TranformExtend {

/// At the end of the frame.
void DestroyChildren(engine::SceneObject& parent);
/// At once, the last child first.
void DestroyChildrenImmediate(engine::SceneObject& parent);
/// These two give null for an object without children.
engine::SceneObject* GetFirstChild(const engine::SceneObject& parent);
engine::SceneObject* GetLastChild(const engine::SceneObject& parent);
/// The first child of exactly that name; null when there is none.
engine::SceneObject* GetChildByName(const engine::SceneObject& parent, std::string_view name);
/// Alphabetically, whatever the case of the letters.
void SortChildrenByName(engine::SceneObject& parent, bool reverse = false);

}  // namespace TranformExtend
