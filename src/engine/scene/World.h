#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

/// Owns every scene object of a runtime, and destroys those that were asked for at the end of each frame.
class World final : public Object {
 public:
  World();
  ~World() override;

  /// The roots of the running scene, those kept across scenes included, in hierarchy order.
  const std::vector<SceneObject*>& roots() const { return mRoots; }
  /// The first active object of that name; a path such as "UIGame/btnClose" goes on from there.
  SceneObject* Find(std::string_view path) const;
  SceneObject* FindById(int id) const;
  /// The first T on an active object.
  template <class T>
  T* FindComponent() const {
    for (const SceneObject* root : mRoots) {
      if (T* found = root->activeSelf() ? root->GetInChildren<T>() : nullptr) return found;
    }
    return nullptr;
  }
  /// Every T on an active object, in hierarchy order.
  template <class T>
  std::vector<T*> FindComponents() const {
    std::vector<T*> all;
    for (const SceneObject* root : mRoots) {
      if (root->activeSelf()) root->Collect(Among::Active, all);
    }
    return all;
  }

  /// Templates included.
  std::size_t objectCount() const { return objects.size(); }
  /// Changes whenever an object or component joins, leaves, moves in the hierarchy, or is switched on or off.
  std::uint64_t structureVersion() const { return mStructureVersion; }

  /// A root outside the scene, where nothing comes up: a template, or a tree that is being built.
  SceneObject& CreateDormant(std::string name);
  /// Moves dormant roots into the scene, where they come up together.
  void Wake(const std::vector<SceneObject*>& trees);

  /// Destroys, now, every root that is not kept across scenes.
  void DestroyScene();
  /// Destroys everything, now.
  void DestroyAll();

 private:
  friend class SceneObject;
  friend class Component;

  struct Sentence {
    Ref<SceneObject> object;
    double due;
  };

  SceneObject& Make(std::string name);
  /// Runs the hooks that are due for the components from `first` on in `activating`, and takes them off it.
  void RunActivationHooks(std::size_t first);
  void Bury(SceneObject& object);
  void RemoveComponent(Component& component);
  void DestroyDue();

  std::vector<std::unique_ptr<SceneObject>> objects;
  std::vector<SceneObject*> mRoots;
  std::vector<SceneObject*> dormantRoots;
  std::vector<Component*> activating;  // a stack, because hooks activate further objects
  std::vector<Sentence> doomedObjects;
  std::vector<Ref<Component>> doomedComponents;
  std::vector<std::unique_ptr<Object>> remains;
  std::uint64_t mStructureVersion = 0;
  int nextId = 1;
};

}  // namespace engine
