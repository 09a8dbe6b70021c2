#pragma once

#include "engine/scene/Behaviour.h"
#include "foundation/singletons/Singleton.h"

namespace DaxUtils {

enum class Lifetime { Scene, Game };

/// A behaviour whose instance makes its own scene object, "[TypeName]". One placed by hand is never the instance.
template <class T, Lifetime lifetime>
class SelfMadeBehaviour : public engine::Behaviour {
 public:
  /// Made on first use, and again after its object was destroyed.
  static T& Instance() {
    CreateInstance();
    return *InstanceSlot<T>();
  }

  static void CreateInstance() {
    if (InstanceSlot<T>()) return;
    engine::SceneObject& host = engine::SceneObject::Create("[" + engine::TypeOf<T>().name + "]");
    if (lifetime == Lifetime::Game) host.KeepAcrossScenes();
    InstanceSlot<T>() = host.Add<T>();
  }
};

/// Base of a service that needs a scene object, and lasts across scenes until the game quits.
template <class T>
class SingletonBehaviour : public SelfMadeBehaviour<T, Lifetime::Game> {
 protected:
  void OnQuit() override {
    if (T* instance = InstanceSlot<T>()) instance->object().Destroy();
  }
};

/// Base of a service that needs a scene object, and ends with the scene in which it was first used.
template <class T>
using SceneBehaviour = SelfMadeBehaviour<T, Lifetime::Scene>;

}  // namespace DaxUtils
