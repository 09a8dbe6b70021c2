#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"

namespace engine {
class Behaviour;
class SceneObject;
}  // namespace engine

/// Named flags that stay set until the end of the frame.
class AutoTrigger final : public engine::Object {
 public:
  /// The object's first behaviour hosts the clearing, so flags stay set while there is none or it is inactive.
  explicit AutoTrigger(const engine::SceneObject& owner);

  void SetTrigger(std::string_view name);
  bool GetTrigger(std::string_view name) const { return boolCaches.contains(name); }

 private:
  engine::Routine ClearAtFrameEnd();

  std::set<std::string, std::less<>> boolCaches;
  engine::Ref<engine::Behaviour> mono;
  engine::RoutineHandle clearing;
};
