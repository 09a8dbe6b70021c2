/*
 * Keeps one Pool per name and routes objects to and from it. The map key, the pool's name and the
 * name in each copy's marker are the same, which is how PutToPool finds the way back without being
 * told a name.
 */
#include "foundation/pools/PoolManager.h"

#include <fmt/format.h>

#include "engine/assets/Resources.h"

using namespace engine;
using namespace DaxUtils;

namespace {

constexpr Vec3 kOutOfSight{9999999};

}  // namespace

void PoolManager::OnCreate() { transform().setLocalPosition(kOutOfSight); }

void PoolManager::InitPool(std::string_view loadPath, int size, PoolInflationType type) {
  // Checked before loading: a second call neither loads the template again nor changes the size or
  // type of the pool.
  if (!poolDict.contains(loadPath)) AddPool(loadPath, LoadTemplate(loadPath), size, type);
}

void PoolManager::InitPool(const SceneObject* model, int size, PoolInflationType type) {
  const std::string name = model ? model->name() : "";
  // Templates of the same name share the pool of the first.
  if (!poolDict.contains(name)) AddPool(name, model, size, type);
}

SceneObject* PoolManager::GetFromPool(std::string_view poolName, bool autoActive, int autoCreate) {
  if (autoCreate > 0) InitPool(poolName, autoCreate, PoolInflationType::INCREMENT);
  const auto found = poolDict.find(poolName);
  return found != poolDict.end() ? found->second.Get(autoActive) : nullptr;
}

void PoolManager::PutToPool(SceneObject* go) {
  PoolObject* marker = go ? go->Get<PoolObject>() : nullptr;
  if (!marker) return;
  if (const auto found = poolDict.find(marker->poolName); found != poolDict.end()) found->second.Put(*marker);
}

void PoolManager::AddPool(std::string_view name, const SceneObject* model, int size, PoolInflationType type) {
  if (!model) return LogError(fmt::format("[PourManager] Invalide prefab name for pooling :{}", name));
  poolDict.emplace(name, Pool(std::string(name), *model, object(), size, type));
}
