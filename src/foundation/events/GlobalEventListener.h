#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace DaxEvents {

/// While enabled, turns one event of the global bus into the calls that its template binds.
class GlobalEventListener final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<GlobalEventListener>& fields);

  void OnMessageReceive() { events.Invoke(); }

  engine::Event<> events;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::string EVENT_NAME = "DefaultEvent";
};

}  // namespace DaxEvents
