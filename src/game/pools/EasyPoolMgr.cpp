/*
 * Hands out and takes back pooled objects by name. OnCreate publishes the instance and files each
 * child that carries a pool, so it has to run before the first GetTarget; the early start order
 * serves that. Nothing records which pool an object came from, so callers must return it under the
 * name they took it by.
 */
#include "game/pools/EasyPoolMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/tween/Tween.h"
#include "foundation/pools/BhvEasyPool.h"
#include "foundation/singletons/Singleton.h"

using namespace engine;

namespace {

/// Before everything that may take from a pool as it comes up.
constexpr int kStartOrder = -200;
/// What a pool keeps between levels, unless it began with more.
constexpr int kSpareCopies = 8;

}  // namespace

void EasyPoolMgr::Describe(Fields<EasyPoolMgr>& fields) { fields.StartOrder(kStartOrder); }

Ref<EasyPoolMgr> EasyPoolMgr::I() { return DaxUtils::InstanceSlot<EasyPoolMgr>(); }

void EasyPoolMgr::OnCreate() {
  DaxUtils::InstanceSlot<EasyPoolMgr>() = this;
  for (SceneObject* child : object().children()) {
    BhvEasyPool* pool = child->Get<BhvEasyPool>();
    // The first pool of a name stays in use; a second is reported and cannot be reached by name.
    if (pool && !ht.emplace(child->name(), pool).second) LogFault("two pools are named " + Quoted(child->name()));
  }
}

SceneObject* EasyPoolMgr::GetTarget(std::string_view type) {
  BhvEasyPool* pool = Find(type);
  return pool ? pool->Get() : nullptr;
}

SceneObject* EasyPoolMgr::GetTarget(std::string_view type, SceneObject* parent, Vec3 position) {
  SceneObject* target = GetTarget(type);
  if (!target) return nullptr;
  target->SetParent(parent);
  // Set after the parent, so that the change of parent cannot shift the final position.
  target->transform().setPosition(position);
  return target;
}

void EasyPoolMgr::PutTarget(std::string_view type, SceneObject* target) {
  if (!target) return;
  tween::Kill(*target);  // they would go on moving it for its next user
  if (BhvEasyPool* pool = Find(type)) {
    pool->Put(target);
  } else {
    target->Destroy();
  }
}

void EasyPoolMgr::PutAll(std::string_view type, SceneObject& target) {
  // Works on a copy of the list, because returning a child can take it out of the target's own
  // children during the loop.
  const std::vector<SceneObject*> children = target.children();
  for (SceneObject* child : children) PutTarget(type, child);
}

void EasyPoolMgr::DropSurplus() {
  // A pool that began with 20 keeps up to 20, and one that began with 3 keeps up to 8.
  for (const auto& [name, pool] : ht) pool->KeepAtMost(std::max(pool->initCacheSize, kSpareCopies));
}

BhvEasyPool* EasyPoolMgr::Find(std::string_view type) const {
  const auto found = ht.find(type);
  return found == ht.end() ? nullptr : found->second.get();
}
