/*
 * Finds a pool by name, or loads the template of that name and builds a pool object for it.
 * Getting and putting both go through CreatePool, so either may be what creates a pool.
 */
#include "foundation/pools/PoolFactory.h"

#include <fmt/format.h>

#include "engine/assets/Resources.h"

using namespace engine;

BhvEasyPool* PoolFactory::CreatePool(std::string_view poolName, int initCacheSize) {
  // An entry outlives its pool's object, so a destroyed pool gives null here and is not rebuilt.
  if (const auto found = pools.find(poolName); found != pools.end()) return found->second;
  SceneObject* model = root ? LoadTemplate(fmt::format("{}/{}", resourceRootPath, poolName)) : nullptr;
  if (!model) return nullptr;

  SceneObject& home = SceneObject::Create(std::string(poolName), root);
  home.SetActive(false);  // it fills as it comes up
  BhvEasyPool& pool = home.Add<BhvEasyPool>();
  pool.cloneObject = model;
  pool.initCacheSize = initCacheSize;
  pools[home.name()] = pool;
  home.SetActive(true);
  return &pool;
}

SceneObject* PoolFactory::GetObjectFromPool(std::string_view poolName, int cacheMax) {
  BhvEasyPool* pool = GetPool(poolName);
  // With cacheMax 5 and no free copy, a cacheCount of 5 still goes on to Get, and 6 gives null.
  if (!pool || (cacheMax != 0 && pool->stack.empty() && pool->cacheCount > cacheMax)) return nullptr;
  return pool->Get();
}

void PoolFactory::PutObject(SceneObject* obj, std::string_view name) {
  if (!obj) return;
  if (BhvEasyPool* pool = GetPool(name)) {
    pool->Put(obj);
  } else {
    obj->Destroy();
  }
}

void PoolFactory::ClearAll() {
  for (const auto& [name, pool] : pools) {
    if (pool) pool->ClearAll();
  }
}
