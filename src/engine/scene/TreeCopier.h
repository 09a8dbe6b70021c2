#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

/// Copies a tree of objects through the field tables of its components.
class TreeCopier {
 public:
  /// The copy, as a root outside the scene.
  static SceneObject& CopyDormant(const SceneObject& source);

 private:
  void CopyStructure(const SceneObject& source, SceneObject& copy);
  void CopyFields(const TypeInfo& type, void* to, const void* from) const;
  void CopyValue(const Codec& codec, void* to, const void* from) const;
  /// The copy of an object inside the tree; any other object itself.
  Object* Counterpart(Object* object) const;

  std::unordered_map<const Object*, Object*> copies;
  std::vector<std::pair<const Component*, Component*>> components;
};

}  // namespace engine
