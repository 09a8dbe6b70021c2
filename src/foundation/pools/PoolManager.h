#pragma once

#include <map>
#include <string>
#include <string_view>

#include "foundation/pools/Pool.h"
#include "foundation/singletons/SingletonBehaviour.h"

/// Pools by name that last across scenes, kept far outside the view. Each copy knows its own pool.
class PoolManager final : public DaxUtils::SingletonBehaviour<PoolManager> {
 public:
  using PoolInflationType = DaxUtils::PoolInflationType;

  /// Makes the pool of the template at that path, named like the path, unless it exists.
  void InitPool(std::string_view loadPath, int size, PoolInflationType type = PoolInflationType::DOUBLE);
  /// Makes the pool of this template, named like it, unless it exists.
  void InitPool(const engine::SceneObject* model, int size, PoolInflationType type = PoolInflationType::DOUBLE);

  /// Null without such a pool. With `autoCreate` above 0, a missing one is made at that size, its name as the path.
  engine::SceneObject* GetFromPool(std::string_view poolName, bool autoActive = true, int autoCreate = 0);
  /// Leaves alone an object that came from none of these pools.
  void PutToPool(engine::SceneObject* go);

 private:
  void OnCreate() override;
  void AddPool(std::string_view name, const engine::SceneObject* model, int size, PoolInflationType type);

  std::map<std::string, DaxUtils::Pool, std::less<>> poolDict;
};
