#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace DaxUtils {

/// Base of a plain service of which each runtime has one: `class Shop final : public Singleton<Shop>`.
template <class T>
class Singleton : public engine::Object {
 public:
  /// Made on first use.
  static T& Instance() { return engine::Single<T>(); }
  /// Lets go of the instance; the next use makes another.
  static void Destroy() { engine::Runtime::Current().Forget<T>(); }
};

/// Where a component type keeps its instance in this runtime. One that a scene places stores itself here when it comes
/// up; the slot reads as null before that, and once the component is gone.
template <class T>
engine::Ref<T>& InstanceSlot() {
  return engine::Single<engine::Ref<T>>();
}

}  // namespace DaxUtils
