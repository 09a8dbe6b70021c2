/*
 * Keeps the tree of scene objects whole while hooks, which may change it, run in its midst. A move
 * unlinks and links first, then works out activation from the object downwards, and tells the old
 * and new parents last. Destruction takes two passes: one runs the hooks while the tree still
 * stands, the next retires it and hands it to the World. The World also holds the lists of roots
 * and a version number, raised when objects are linked, unlinked or reordered.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/scene/TreeCopier.h"
#include "engine/scene/World.h"

namespace engine {

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  SceneObject& object = Single<World>().Make(std::move(name));
  object.Link(parent);
  object.RefreshActivation();
  if (parent) parent->NotifyChildrenChanged();
  return object;
}

SceneObject& SceneObject::Clone(SceneObject* parent) const {
  SceneObject& copy = TreeCopier::CopyDormant(*this);
  copy.mName += "(Clone)";
  if (parent) {
    // SetParent unlinks the copy, which ends its dormancy, so its hooks run from there if the
    // parent is active.
    copy.SetParent(parent, Keep::Local);
  } else {
    Single<World>().Wake({&copy});
  }
  return copy;
}

void SceneObject::Destroy(float delay) {
  Single<World>().doomedObjects.push_back({this, Time().now() + delay - Clock::kTolerance});
}

void SceneObject::DestroyNow() {
  if (isEnding) return;
  // Set before any hook runs, so that a hook which destroys or moves this object again returns at
  // once.
  isEnding = true;
  EndTree();
  if (!isAlive()) return;  // a hook destroyed an ancestor, which took this object along
  SceneObject* const formerParent = mParent;
  Unlink();
  RetireTree();
  if (formerParent) formerParent->NotifyChildrenChanged();
}

void SceneObject::EndTree() {
  isEnding = true;
  // By index and over a copy: the hooks may add components and move children away.
  for (std::size_t i = 0; i < mComponents.size(); ++i) mComponents[i]->End();
  for (SceneObject* child : std::vector(mChildren)) {
    // A child that an earlier hook moved or destroyed has another parent or none by now, and is
    // passed over.
    if (child->mParent == this) child->EndTree();
  }
}

void SceneObject::RetireTree() {
  isEnding = true;
  mActiveInHierarchy = false;
  for (const auto& component : mComponents) {
    component->isEnding = true;
    component->isRunning = false;
    component->Retire();
  }
  for (SceneObject* child : mChildren) child->RetireTree();
  Retire();
  Single<World>().Bury(*this);
}

void SceneObject::KeepAcrossScenes() {
  SetParent(nullptr);
  isKept = true;
}

std::string SceneObject::Path() const { return mParent ? mParent->Path() + "/" + mName : mName; }

void SceneObject::SetActive(bool active) {
  if (mActiveSelf == active) return;
  mActiveSelf = active;
  RefreshActivation();
  if (mParent) mParent->NotifyChildrenChanged();
}

void SceneObject::RefreshActivation() {
  World& world = Single<World>();
  // The list may still hold components of an outer call whose hooks led here; those from `first`
  // on belong to this one.
  const std::size_t first = world.activating.size();
  MarkActivation(world.activating);
  world.RunActivationHooks(first);
}

/// The whole tree learns its new state before any hook runs, so that a hook sees its neighbours as they will be.
void SceneObject::MarkActivation(std::vector<Component*>& affected) {
  const bool active = isAlive() && mActiveSelf && (mParent ? mParent->mActiveInHierarchy : !isDormant);
  // What lies below depends on this state and on its own flags, so where this stays the same the
  // walk can stop. With A on, B below it off and C below B on, switching A off changes A alone: B
  // was inactive already, and C is not visited.
  if (active == mActiveInHierarchy) return;
  mActiveInHierarchy = active;
  // Raised only on the way down, so routines from before end even if the object is switched on
  // again at once.
  if (!active) ++mActiveSpell;
  for (const auto& component : mComponents) affected.push_back(component.get());
  for (SceneObject* child : mChildren) child->MarkActivation(affected);
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
  if (mParent) return mParent->mChildren;
  return isDormant ? Single<World>().dormantRoots : Single<World>().mRoots;
}

void SceneObject::Link(SceneObject* parent) {
  mParent = parent;
  Siblings().push_back(this);
  mTransform.Invalidate();
  ++Single<World>().mStructureVersion;
}

void SceneObject::Unlink() {
  // Must come before the two resets below, because Siblings picks the list by mParent and
  // isDormant.
  std::erase(Siblings(), this);
  mParent = nullptr;
  isDormant = false;
  ++Single<World>().mStructureVersion;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
  if (parent == mParent || isEnding) return;
  if (parent && parent->IsWithin(*this)) throw Error(Path() + " cannot become a child of " + parent->Path());
  if (parent && !parent->isAlive()) return DestroyNow();

  // The world placement is read before the move, since it depends on the parent.
  const Vec3 position = mTransform.position();
  const Quat rotation = mTransform.rotation();
  const Vec3 scale = mTransform.worldScale();
  SceneObject* const formerParent = mParent;
  Unlink();
  Link(parent);
  if (keep == Keep::World) {
    const Vec3 outer = parent ? parent->mTransform.worldScale() : Vec3{1};
    mTransform.setPosition(position);
    mTransform.setRotation(rotation);
    // Under a parent scaled to nothing no scale would keep its size, so its own stays.
    if (outer.x != 0 && outer.y != 0 && outer.z != 0) mTransform.setLocalScale(scale / outer);
  }
  NotifyParentChanged();
  RefreshActivation();
  if (formerParent) formerParent->NotifyChildrenChanged();
  if (parent) parent->NotifyChildrenChanged();
}

void SceneObject::NotifyChildrenChanged() {
  for (std::size_t i = 0; i < mComponents.size(); ++i) {
    if (Component& component = *mComponents[i]; component.isRunning) component.OnChildrenChanged();
  }
}

void SceneObject::NotifyParentChanged() {
  for (std::size_t i = 0; i < mComponents.size(); ++i) {
    // Unlike news of children, this reaches disabled components too, as long as they have come up.
    if (Component& component = *mComponents[i]; component.isCreated) component.OnParentChanged();
  }
  for (std::size_t i = 0; i < mChildren.size(); ++i) mChildren[i]->NotifyParentChanged();
}

// Takes one step and leaves the rest to the object found: "content/title" looks for "content"
// here, then for "title" there. Only the first child of a name is tried, so a second "content" is
// not searched when the first has no "title". A child really named ".." goes before the parent.
SceneObject* SceneObject::Find(std::string_view path) {
  const std::size_t slash = path.find('/');
  const std::string_view step = path.substr(0, slash);
  SceneObject* next = step == "." ? this : step == ".." ? mParent : nullptr;
  if (const auto child = std::ranges::find(mChildren, step, &SceneObject::mName); child != mChildren.end()) {
    next = *child;
  }
  return next && slash != path.npos ? next->Find(path.substr(slash + 1)) : next;
}

SceneObject* SceneObject::FindBelow(std::string_view name) const {
  std::vector<SceneObject*> queue = mChildren;
  // The queue grows as it is walked, each object's children going behind those already waiting, so
  // nearer levels are looked at first.
  for (std::size_t i = 0; i < queue.size(); ++i) {
    SceneObject* const object = queue[i];
    if (object->mName == name) return object;
    queue.insert(queue.end(), object->mChildren.begin(), object->mChildren.end());
  }
  return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (mParent && mParent->IsWithin(ancestor));
}

int SceneObject::siblingIndex() const {
  const auto& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  // A destroyed object is in no list of siblings, and an empty list would give the clamp an upper
  // bound of -1.
  if (!isAlive()) return;
  auto& siblings = Siblings();
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (siblings[index] == this) return;
  std::erase(siblings, this);
  // The index counts the list with the object in it. Moving A to 2 in A B C D leaves B C D, then
  // gives B C A D.
  siblings.insert(siblings.begin() + index, this);
  ++Single<World>().mStructureVersion;
  if (mParent) mParent->NotifyChildrenChanged();
}

Component& SceneObject::Add(const TypeInfo& type) {
  if (!type.create) throw Error(type.name + " is not a component that can be made");
  Component& component = *mComponents.emplace_back(type.create());
  component.mObject = this;
  component.mTransform = &mTransform;
  component.mType = &type;
  // On an object that is ending, this keeps Synchronise from running any hook of the newcomer.
  component.isEnding = isEnding;
  ++Single<World>().mStructureVersion;
  component.Synchronise();
  return component;
}

bool SceneObject::SendMessage(std::string_view method, const Argument& argument) {
  if (!mActiveInHierarchy) return false;
  bool isReceived = false;
  // Checked at each turn, as a handler may destroy the object. One that merely deactivates it does
  // not keep the message from the remaining components.
  for (std::size_t i = 0; i < mComponents.size() && isAlive(); ++i) {
    Component& component = *mComponents[i];
    if (const MethodInfo* handler = component.type().FindMethod(method)) {
      isReceived = true;
      Guarded([&] { handler->invoke(component, argument); }, &component);
    }
  }
  return isReceived;
}

bool SceneObject::SendMessageUpwards(std::string_view method, const Argument& argument) {
  bool isReceived = false;
  for (SceneObject* object = this; object;) {
    SceneObject* const above = object->mParent;  // read first: a handler may destroy or move its object
    isReceived |= object->SendMessage(method, argument);
    object = above;
  }
  return isReceived;
}

}  // namespace engine
