/*
 * Owns the scene objects, finds them, brings them up and destroys them. Components due for
 * activation gather on the `activating` stack, and RunActivationHooks works off its top part in
 * start order. What is destroyed first moves to `remains` and is freed later, so pointers to it on
 * the call stack hold until then.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

SceneObject* FindActive(const std::vector<SceneObject*>& objects, std::string_view name, std::string_view rest) {
  for (SceneObject* object : objects) {
    if (!object->activeSelf()) continue;
    SceneObject* found = object->name() == name ? object->Find(rest) : nullptr;
    // A match whose remaining path leads nowhere, or to something inactive, does not end the
    // search: it goes on among the children and then the siblings.
    if (!found || !found->activeInHierarchy()) found = FindActive(object->children(), name, rest);
    if (found) return found;
  }
  return nullptr;
}

}  // namespace

World::World() { Runtime::Current().Join(Phase::Destruction, {this, &World::DestroyDue}); }

World::~World() = default;

SceneObject* World::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  // "UIGame/btnClose" splits into "UIGame" and "btnClose". Without a slash the whole path is the
  // name, as substr takes npos for the full length, and "." stands for the object itself.
  return FindActive(mRoots, path.substr(0, slash), slash == path.npos ? "." : path.substr(slash + 1));
}

SceneObject* World::FindById(int id) const {
  const auto found = std::ranges::find(objects, id, [](const auto& object) { return object->id(); });
  return found == objects.end() ? nullptr : found->get();
}

SceneObject& World::Make(std::string name) {
  objects.push_back(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), nextId++)));
  objects.back()->ownerIndex = objects.size() - 1;
  return *objects.back();
}

SceneObject& World::CreateDormant(std::string name) {
  SceneObject& object = Make(std::move(name));
  object.isDormant = true;
  object.Link(nullptr);
  return object;
}

void World::Wake(const std::vector<SceneObject*>& trees) {
  const std::size_t first = activating.size();
  for (SceneObject* root : trees) {
    root->Unlink();
    root->Link(nullptr);
    root->MarkActivation(activating);
  }
  // Runs only after every tree is linked, so the hooks of one can already find the objects of
  // another.
  RunActivationHooks(first);
}

void World::RunActivationHooks(std::size_t first) {
  ++mStructureVersion;
  // Hooks may activate more objects, whose entries go on top and are taken off by a nested call.
  // Hence the fixed end, and the index, which survives the vector growing.
  const std::size_t end = activating.size();
  const auto order = [](const Component* component) { return component->type().startOrder; };
  if (const std::ranges::subrange due{activating.begin() + first, activating.end()};
      !std::ranges::is_sorted(due, {}, order)) {
    // An insertion sort: stable, quick for the few that are out of order, and free of allocation.
    for (auto next = due.begin(); next != due.end(); ++next) {
      // Moves the entry behind the last one of equal or lower order: 0, 5, 0 becomes 0, 0, 5, with
      // the two zeros in their former sequence.
      std::rotate(std::ranges::upper_bound(due.begin(), next, order(*next), {}, order), next, next + 1);
    }
  }
  for (std::size_t i = first; i < end; ++i) activating[i]->Synchronise();
  activating.resize(first);
}

void World::Bury(SceneObject& object) {
  const std::size_t index = object.ownerIndex;
  // The last object takes over the freed slot, so nothing else shifts and every other `ownerIndex`
  // stays right. This also holds when the buried object is itself the last.
  objects.back()->ownerIndex = index;
  std::swap(objects[index], objects.back());
  remains.push_back(std::move(objects.back()));
  objects.pop_back();
}

void World::RemoveComponent(Component& component) {
  component.End();
  if (!component.isAlive()) return;  // its hook destroyed the whole object
  component.Retire();
  auto& components = component.object().mComponents;
  // Looked up after End, whose hook may have changed the list.
  const auto owner = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
  remains.push_back(std::move(*owner));
  components.erase(owner);
  ++mStructureVersion;
}

void World::DestroyDue() {
  // By index: the hooks of the dying may doom others.
  for (std::size_t i = 0; i < doomedComponents.size(); ++i) {
    if (Component* component = doomedComponents[i]) RemoveComponent(*component);
  }
  doomedComponents.clear();
  for (std::size_t i = 0; i < doomedObjects.size(); ++i) {
    // A copy, because DestroyNow runs hooks that may add to the list and move its entries.
    const auto [object, due] = doomedObjects[i];
    if (object && due <= Time().now()) object->DestroyNow();
  }
  // Those not yet due still have their object and wait for a later frame.
  std::erase_if(doomedObjects, [](const Sentence& sentence) { return !sentence.object; });
  remains.clear();
}

void World::DestroyScene() {
  const auto isOfScene = [](const SceneObject* root) { return !root->isKept && !root->isEnding; };
  // Every hook runs before the first Ref turns null, so that the scene may take its leave in any order.
  std::vector<SceneObject*> ending;
  // Searched from the beginning each time, as the hooks may change the roots. The `isEnding` test
  // passes over trees already dealt with, without which the loop would find the same root again.
  for (auto root = std::ranges::find_if(mRoots, isOfScene); root != mRoots.end();
       root = std::ranges::find_if(mRoots, isOfScene)) {
    ending.push_back(*root);
    ending.back()->EndTree();
  }
  for (SceneObject* root : ending) {
    root->Unlink();
    root->RetireTree();
  }
}

void World::DestroyAll() {
  // The scene goes first, so its hooks still find the kept roots and the templates in place.
  DestroyScene();
  while (!mRoots.empty()) mRoots.back()->DestroyNow();
  while (!dormantRoots.empty()) dormantRoots.back()->DestroyNow();
  remains.clear();
}

}  // namespace engine
