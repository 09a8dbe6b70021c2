/*
 * Gathers named flags and drops them all together at the end of the frame.
 */
#include "foundation/flow/AutoTrigger.h"

#include "engine/scene/Behaviour.h"

using namespace engine;

AutoTrigger::AutoTrigger(const SceneObject& owner) : mono(owner.Get<Behaviour>()) {}

void AutoTrigger::SetTrigger(std::string_view name) {
  boolCaches.emplace(name);
  // One running routine serves all flags set meanwhile.
  if (mono && !clearing.isRunning()) clearing = mono->StartRoutine(ClearAtFrameEnd());
}

Routine AutoTrigger::ClearAtFrameEnd() {
  co_await FrameEnd();
  boolCaches.clear();
}
