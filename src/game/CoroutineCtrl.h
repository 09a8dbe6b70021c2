#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Behaviour.h"

/// Remembers which pooled objects each host has in use, so that its routines can be stopped without losing any.
class CoroutineCtrl final : public engine::Object {
 public:
  static CoroutineCtrl& I() { return engine::Single<CoroutineCtrl>(); }

  void Add(engine::Behaviour& host, std::string_view poolKey, engine::SceneObject& object);
  /// Returns the object to its pool, if it is recorded.
  void Remove(engine::Behaviour& host, std::string_view poolKey, engine::SceneObject& object);
  /// Stops the host's routines and returns all that it has in use.
  void Clear(engine::Behaviour& host);

 private:
  using Borrowed = std::map<std::string, std::vector<engine::Ref<engine::SceneObject>>>;

  std::unordered_map<engine::Handle, Borrowed> hosts;
};
