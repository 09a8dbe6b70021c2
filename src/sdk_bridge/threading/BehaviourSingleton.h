#pragma once

#include "engine/scene/Behaviour.h"

namespace QOR {

/// A behaviour that can make its one instance itself, on an object named after its type.
template <class T>
class BehaviourSingleton : public engine::Behaviour {
 public:
  /// Null until `GetSingleton` has made it.
  static engine::Ref<T>& Instance() { return engine::Single<Holder>().instance; }

  static T& GetSingleton() {
    if (!Instance()) Instance() = Create();
    return *Instance();
  }

 protected:
  /// A new T on an object of its own, which is kept across scenes.
  static T& Create() {
    engine::SceneObject& host = engine::SceneObject::Create(engine::TypeOf<T>().name);
    host.KeepAcrossScenes();
    return host.Add<T>();
  }

 private:
  struct Holder {
    engine::Ref<T> instance;
  };
};

}  // namespace QOR
