/*
 * Brings a component up and down by comparing what it should be with what it is. Changes to its
 * enabled flag and its ending lead to Synchronise, which runs only the hooks then due.
 */
#include "engine/scene/Component.h"

#include "engine/core/Runtime.h"
#include "engine/scene/World.h"

namespace engine {

std::string Component::Label() const { return mType->name + " on " + mObject->Path(); }

void Component::setEnabled(bool enabled) {
  if (mEnabled == enabled) return;
  mEnabled = enabled;
  ++Single<World>().mStructureVersion;
  if (isCreated) Synchronise();
}

void Component::Destroy() { Single<World>().doomedComponents.emplace_back(this); }

void Component::Synchronise() {
  if (!isCreated && !isEnding && mObject->activeInHierarchy()) {
    isCreated = true;
    Guarded([this] { OnCreate(); }, this);
  }
  // Worked out after OnCreate, since that hook may disable the component or deactivate its object.
  const bool shouldRun = isCreated && !isEnding && mEnabled && mObject->activeInHierarchy();
  if (shouldRun == isRunning) return;
  isRunning = shouldRun;
  ++Single<World>().mStructureVersion;
  if (isRunning) Enlist();
  Guarded([this] { isRunning ? OnEnable() : OnDisable(); }, this);
}

void Component::End() {
  if (isEnding) return;
  isEnding = true;
  Synchronise();
  if (isCreated) Guarded([this] { OnDestroy(); }, this);
}

}  // namespace engine
