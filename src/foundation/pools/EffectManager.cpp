/*
 * Lends particle effects by name and takes them back, with one pool per name in poolFactory.
 * GetObject stamps each object with its pool's name, and the functions that work on a root rely on
 * that stamp: they find an effect by it, and RemoveAllParticlesAt returns each effect by it.
 * Renaming an effect in use therefore cuts it off from its pool there.
 */
#include "foundation/pools/EffectManager.h"

#include "foundation/math/TranformExtend.h"
#include "foundation/singletons/Singleton.h"

using namespace engine;
using TranformExtend::GetChildByName;

Ref<EffectManager> EffectManager::Instace() { return DaxUtils::InstanceSlot<EffectManager>(); }

void EffectManager::OnCreate() {
  DaxUtils::InstanceSlot<EffectManager>() = this;
  poolFactory = PoolFactory(object(), "sfx");
}

BhvParticlesCtrl* EffectManager::GetParticles(std::string_view name, bool usePool, int cacheMax) {
  SceneObject* effect = GetObject(name, cacheMax);
  if (!effect) return nullptr;
  if (!effect->Get<BhvParticlesCtrl>()) effect->Add<BhvParticlesCtrl>().fromEffectManager = true;
  // Set on every call, since a reused copy still has its last user's setting.
  return &effect->Get<BhvParticlesCtrl>()->SetAutoRecycle(usePool);
}

SceneObject* EffectManager::GetObject(std::string_view name, int cacheMax) {
  SceneObject* effect = poolFactory.GetObjectFromPool(name, cacheMax);
  // Whatever its last user called it, and whatever its template's own object is called, it goes back by this name.
  if (effect) effect->setName(std::string(name));
  return effect;
}

void EffectManager::PutObject(SceneObject& obj, std::string_view name) {
  if (BhvEasyPool* pool = poolFactory.GetPool(name)) pool->Put(&obj);
}

BhvParticlesCtrl* EffectManager::AddParticlesAt(SceneObject& root, std::string_view poolName, Vec3 scale) {
  SceneObject* present = GetChildByName(root, poolName);
  // A child of that name without a controller gives null; no second effect is made beside it.
  BhvParticlesCtrl* effect = present ? present->Get<BhvParticlesCtrl>() : GetParticles(poolName);
  if (!effect) return nullptr;
  effect->object().SetParent(&root);
  // After SetParent, as these values are relative to the root. Only a scale of zero on all three
  // axes becomes 1: {0, 2, 2} stays as it is.
  effect->transform().setLocalScale(scale == Vec3{0} ? Vec3{1} : scale);
  effect->transform().setLocalPosition(Vec3{0});
  effect->transform().setLocalRotation(kNoRotation);
  return effect;
}

BhvParticlesCtrl* EffectManager::GetParticlesAt(SceneObject& root, std::string_view poolName) {
  SceneObject* present = GetChildByName(root, poolName);
  return present ? present->Get<BhvParticlesCtrl>() : AddParticlesAt(root, poolName);
}

void EffectManager::RemoveParticlesAt(SceneObject& root, std::string_view poolName) {
  if (SceneObject* present = GetChildByName(root, poolName)) PutObject(*present, poolName);
}

void EffectManager::RemoveAllParticlesAt(SceneObject& root) {
  for (BhvParticlesCtrl* effect : root.GetAllInChildren<BhvParticlesCtrl>()) {
    PutParticles(*effect, effect->object().name());
  }
}
