#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace DaxUtils {

/// How a Pool grows: by one copy, or by as many as exist.
enum class PoolInflationType { INCREMENT, DOUBLE };

/// Marks a copy with the pool it belongs to.
class PoolObject final : public engine::Component {
 public:
  static void Describe(engine::Fields<PoolObject>& fields);

  std::string poolName;
  bool isPooled = false;
};

/// One of the PoolManager's pools. It always keeps one free copy behind, as the model of the next.
class Pool {
 public:
  /// Starts with `initialCount` free copies, and at least one.
  Pool(std::string poolName, const engine::SceneObject& model, engine::SceneObject& rootPoolObj, int initialCount,
       PoolInflationType type);

  /// A copy, still under the pool's object. Null when every free copy was destroyed from outside.
  engine::SceneObject* Get(bool autoActive);
  /// Refuses a copy of another pool with an error.
  void Put(PoolObject& po);
  /// Makes that many more free copies.
  void Fill(int count);

 private:
  void Add(PoolObject& po);
  int CountFree();

  std::vector<engine::Ref<PoolObject>> availableObjStack;
  engine::Ref<engine::SceneObject> rootObj;
  PoolInflationType inflationType;
  std::string poolName;
  int objectsInUse = 0;
};

}  // namespace DaxUtils
