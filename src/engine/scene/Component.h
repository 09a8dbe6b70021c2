#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

class SceneObject;
class Transform;

/// One facet of a scene object. Its fields are set before any hook runs, and it does no work in its constructor.
class Component : public Object {
 public:
  SceneObject& object() const { return *mObject; }
  Transform& transform() const { return *mTransform; }
  const TypeInfo& type() const { return *mType; }
  std::string Label() const final;

  bool enabled() const { return mEnabled; }
  void setEnabled(bool enabled);
  /// Between OnEnable and OnDisable.
  bool isActiveAndEnabled() const { return isRunning; }

  /// Removes this component from its object at the end of the frame.
  void Destroy();

  /// This component as a T, which may be an interface; null when it is none. Far quicker than dynamic_cast.
  template <class T>
  T* As();

  /// Described fields were written from outside after it came up, as by an animation.
  virtual void OnFieldsChanged() {}

 protected:
  /// Once, the first time its object is active, even if the component is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Once, if it has come up. Refs into the dying tree still hold.
  virtual void OnDestroy() {}
  /// Its object, or one above it, has a new parent.
  virtual void OnParentChanged() {}
  /// A child was added, removed, moved among its siblings, shown or hidden.
  virtual void OnChildrenChanged() {}

 private:
  friend class SceneObject;
  friend class World;

  /// Runs whichever of OnCreate, OnEnable and OnDisable is due.
  void Synchronise();
  void End();
  virtual void Enlist() {}

  SceneObject* mObject = nullptr;
  Transform* mTransform = nullptr;
  const TypeInfo* mType = nullptr;
  bool mEnabled = true;
  bool isCreated = false;
  bool isRunning = false;
  bool isEnding = false;
};

template <class T>
T* Component::As() {
  // Where a T lies within a given type never changes, so each pair is looked up once.
  constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::max();
  constexpr std::ptrdiff_t kAbsent = kUnknown - 1;
  static std::vector<std::ptrdiff_t> offsets;
  if (mType->index >= offsets.size()) offsets.resize(mType->index + 1, kUnknown);
  std::ptrdiff_t& offset = offsets[mType->index];
  char* const self = reinterpret_cast<char*>(this);
  if (offset == kUnknown) {
    T* cast = dynamic_cast<T*>(this);
    offset = cast ? reinterpret_cast<char*>(cast) - self : kAbsent;
  }
  return offset == kAbsent ? nullptr : reinterpret_cast<T*>(self + offset);
}

}  // namespace engine
