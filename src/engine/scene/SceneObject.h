#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

/// What stays the same when an object gets a new parent.
enum class Keep { World, Local };

/// Which objects a search looks at.
enum class Among { Active, All };

/// A node of the scene: a name, a transform, components and children. The World owns it.
class SceneObject final : public Object {
 public:
  /// A new, active, empty object: the last child of `parent`, or a root of the scene.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  /// A copy of this object or template and all below it, named with "(Clone)", at the same local placement under
  /// `parent`. References inside the tree point into the copy. When active, it comes up before this returns.
  SceneObject& Clone(SceneObject* parent = nullptr) const;

  /// At the end of the frame in which `delay` seconds have passed.
  void Destroy(float delay = 0);
  /// At once: hooks run and Refs turn null, though the memory lasts until the frame ends.
  void DestroyNow();
  /// Makes it a root that scene changes leave alone.
  void KeepAcrossScenes();

  /// Unique in a run, and the same in every run with the same input.
  int id() const { return mId; }
  const std::string& name() const { return mName; }
  void setName(std::string name) { mName = std::move(name); }
  const std::string& tag() const { return mTag; }
  void setTag(std::string tag) { mTag = std::move(tag); }
  /// The names from the root down, joined by "/".
  std::string Path() const;

  Transform& transform() { return mTransform; }
  const Transform& transform() const { return mTransform; }

  void SetActive(bool active);
  bool activeSelf() const { return mActiveSelf; }
  /// Active, with all above it, in the running scene. A template never is.
  bool activeInHierarchy() const { return mActiveInHierarchy; }

  SceneObject* parent() const { return mParent; }
  /// Makes it the last child of `parent`, or a root. Nothing changes when that is its parent already.
  void SetParent(SceneObject* parent, Keep keep = Keep::World);
  /// Copy this before walking it if the walk may add, remove or reorder children.
  const std::vector<SceneObject*>& children() const { return mChildren; }
  int childCount() const { return static_cast<int>(mChildren.size()); }
  /// Null for an index out of range.
  SceneObject* Child(int index) const { return index >= 0 && index < childCount() ? mChildren[index] : nullptr; }
  /// The descendant, active or not, at a path of names such as "content/title"; ".." and "." work.
  SceneObject* Find(std::string_view path);
  /// The nearest descendant of that name, active or not.
  SceneObject* FindBelow(std::string_view name) const;
  /// True for the object itself too.
  bool IsWithin(const SceneObject& ancestor) const;

  int siblingIndex() const;
  /// Clamped to the siblings there are. Later siblings are drawn over earlier ones.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

  /// On an active object the component comes up before this returns.
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(TypeOf<T>()));
  }
  Component& Add(const TypeInfo& type);
  const std::vector<std::unique_ptr<Component>>& components() const { return mComponents; }

  /// The first component that is a T, which may be a base class or an interface; null when there is none.
  template <class T>
  T* Get() const {
    for (const auto& component : mComponents) {
      if (T* found = component->template As<T>()) return found;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  /// The nearest T on this object or above it, active or not.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !mParent ? found : mParent->GetInParents<T>();
  }
  /// The first T on this object or below it, depth first. `Among::Active` leaves out the branches switched off.
  template <class T>
  T* GetInChildren(Among among = Among::Active) const {
    T* found = Get<T>();
    for (auto child = mChildren.begin(); !found && child != mChildren.end(); ++child) {
      if (among == Among::All || (*child)->mActiveSelf) found = (*child)->template GetInChildren<T>(among);
    }
    return found;
  }
  /// Every T on this object and below it, depth first.
  template <class T>
  std::vector<T*> GetAllInChildren(Among among = Among::Active) const {
    std::vector<T*> all;
    Collect(among, all);
    return all;
  }

  /// Calls the described method of that name on each component that has one; false when none has, or when inactive.
  bool SendMessage(std::string_view method, const Argument& argument = {});
  /// The same on this object and on each one above it.
  bool SendMessageUpwards(std::string_view method, const Argument& argument = {});

  /// Counts its deactivations: a routine started under an earlier count has ended.
  std::uint32_t activeSpell() const { return mActiveSpell; }

 private:
  friend class World;
  friend class TreeCopier;

  SceneObject(std::string name, int id) : mName(std::move(name)), mId(id) {}

  template <class T>
  void Collect(Among among, std::vector<T*>& all) const {
    for (const auto& component : mComponents) {
      if (T* found = component->template As<T>()) all.push_back(found);
    }
    for (const SceneObject* child : mChildren) {
      if (among == Among::All || child->mActiveSelf) child->Collect(among, all);
    }
  }

  std::vector<SceneObject*>& Siblings() const;
  void Link(SceneObject* parent);
  void Unlink();
  void RefreshActivation();
  void MarkActivation(std::vector<Component*>& affected);
  void NotifyChildrenChanged();
  void NotifyParentChanged();
  void EndTree();
  void RetireTree();

  std::string mName;
  std::string mTag;
  int mId;
  Transform mTransform{*this};
  SceneObject* mParent = nullptr;
  std::vector<SceneObject*> mChildren;
  std::vector<std::unique_ptr<Component>> mComponents;
  std::size_t ownerIndex = 0;
  std::uint32_t mActiveSpell = 0;
  bool mActiveSelf = true;
  bool mActiveInHierarchy = false;
  bool isDormant = false;  // the root of a template, or of a tree still being built
  bool isKept = false;
  bool isEnding = false;
};

}  // namespace engine
