/*
 * Gathers the active renderers into a sorted list of entries and lets each paint into one
 * DrawList. The order is kept between builds and gathered again only after a change of world
 * structure, a changed sorting order or InvalidateOrder. Build refreshes it before drawing,
 * because the entries hold plain pointers from the last gathering.
 */
#include "engine/render/SceneView.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace engine {

void SceneView::BuildEveryFrame() {
  if (!std::exchange(hasJoined, true)) Runtime::Current().Join(Phase::Draw, {this, [this] { Build(); }});
}

const DrawList& SceneView::Build() {
  RefreshOrder();
  const Camera* camera = Camera::Main();
  const Mat4 worldView = camera ? camera->worldToScreen() : Mat4(1);
  mList.Reset(Screen().size(), camera ? camera->backgroundColor : kBlack, pixelDensity);
  for (const Entry& entry : entries) {
    const bool isScreenSpace = entry.space->isScreenSpace();
    if (!isScreenSpace && !camera) continue;
    // A fresh state for each entry keeps a clip or alpha left by one renderer from reaching the
    // next.
    mList.state = {.view = isScreenSpace ? Mat4(1) : worldView};
    Guarded([&] { entry.renderer->Draw(mList); });
  }
  return mList;
}

void SceneView::RefreshOrder() {
  const World& world = Single<World>();
  const auto isInPlace = [](const Entry& entry) { return entry.sortingOrder == entry.renderer->sortingOrder(); };
  // The version is compared first, so the entries' pointers are followed only while it still
  // matches.
  if (orderedVersion == world.structureVersion() && std::ranges::all_of(entries, isInPlace)) return;

  orderedVersion = world.structureVersion();
  entries.clear();
  for (const SceneObject* root : world.roots()) Gather(*root, nullptr);
  // The hierarchy order breaks ties, which this sort would not keep in place by itself.
  std::ranges::sort(entries, {},
                    [](const Entry& entry) { return std::pair(entry.sortingOrder, entry.hierarchyOrder); });
}

void SceneView::Gather(const SceneObject& object, Renderer* outermostGroup) {
  if (!object.activeSelf()) return;
  // A disabled group counts too, so the renderers below it stay hidden with it instead of being
  // painted on their own.
  if (!outermostGroup) outermostGroup = Renderer::GroupOn(object);
  for (const auto& component : object.components()) {
    Renderer* renderer = component->As<Renderer>();
    if (!renderer || !renderer->isActiveAndEnabled()) continue;
    // A renderer that overrides sorting gets its own entry but keeps the outermost group as its
    // space, so inside a screen-space canvas it is still drawn without the camera's view.
    if (!outermostGroup || renderer == outermostGroup || renderer->overrideSorting()) {
      entries.push_back(
          {renderer, outermostGroup ? outermostGroup : renderer, renderer->sortingOrder(), entries.size()});
    }
  }
  for (const SceneObject* child : object.children()) Gather(*child, outermostGroup);
}

}  // namespace engine
