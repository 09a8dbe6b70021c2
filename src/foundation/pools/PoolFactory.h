#pragma once

#include <map>
#include <string>
#include <string_view>

#include "foundation/pools/BhvEasyPool.h"

/// Pools by name under one root, each made on demand from the template of its name in one folder.
class PoolFactory {
 public:
  static constexpr int kDefaultCacheSize = 3;

  PoolFactory() = default;
  PoolFactory(engine::SceneObject& root, std::string resourceRootPath)
      : root(root), resourceRootPath(std::move(resourceRootPath)) {}

  /// The pool of that name, made with so many free copies when new. Null when there is no such template, and once the
  /// pool's object is gone.
  BhvEasyPool* CreatePool(std::string_view poolName, int initCacheSize);
  BhvEasyPool* GetPool(std::string_view poolName) { return CreatePool(poolName, kDefaultCacheSize); }

  /// Null without a pool, or when no copy is free and the pool's `cacheCount` is above a `cacheMax` other than 0.
  engine::SceneObject* GetObjectFromPool(std::string_view poolName, int cacheMax = 0);
  /// Returns the object to the pool of that name; destroys it when there can be none.
  void PutObject(engine::SceneObject* obj, std::string_view name);
  void ClearAll();

 private:
  engine::Ref<engine::SceneObject> root;
  std::string resourceRootPath;
  std::map<std::string, engine::Ref<BhvEasyPool>, std::less<>> pools;
};
