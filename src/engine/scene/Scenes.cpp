/*
 * Takes one pending scene at a time from its name to a running tree. Load only notes the name;
 * Advance, joined to the Destruction phase, builds the roots and, unless they are held back, swaps
 * them in for the old scene. Launch takes the same steps at once.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Runtime.h"
#include "engine/scene/World.h"

namespace engine {

Scenes::Scenes() { Runtime::Current().Join(Phase::Destruction, {this, &Scenes::Advance}); }

void Scenes::Launch(std::string_view name) {
  beforeFirstScene.Invoke();
  Load(name);
  Build();
  Activate();
  afterFirstScene.Invoke();
}

void Scenes::Load(std::string_view name) {
  DropPending();
  pendingName = name;
}

void Scenes::LoadHeld(std::string_view name) {
  Load(name);
  // Set after Load, which clears it along with the rest of the pending state.
  isHeld = true;
}

void Scenes::AllowActivation() { isHeld = false; }

float Scenes::progress() const { return !isLoading() ? 1 : isBuilt ? kHeldProgress : 0; }

void Scenes::Advance() {
  if (!isLoading()) return;
  if (!isBuilt) Build();
  if (!isHeld) Activate();
}

void Scenes::Build() {
  try {
    const std::vector<SceneObject*> roots = BuildScene(pendingName);
    pendingRoots.assign(roots.begin(), roots.end());
    isBuilt = true;
  } catch (const Error&) {
    DropPending();
    throw;
  }
}

void Scenes::Activate() {
  const std::vector<SceneObject*> roots(pendingRoots.begin(), pendingRoots.end());
  // Emptied before DropPending, which would otherwise destroy the very roots that are about to
  // wake.
  pendingRoots.clear();
  mCurrentName = pendingName;
  DropPending();
  Single<World>().DestroyScene();
  Single<World>().Wake(roots);
}

void Scenes::DropPending() {
  for (SceneObject* root : std::exchange(pendingRoots, {})) root->DestroyNow();
  pendingName.clear();
  isBuilt = false;
  isHeld = false;
}

}  // namespace engine
