/*
 * Holds the free copies of one template as a stack and lends them out from the top. The
 * constructor makes the first copy and marks it. Fill clones later ones from a free copy, marker
 * included, so Get refills before it takes the last one.
 */
#include "foundation/pools/Pool.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "foundation/authoring/Markers.h"

namespace DaxUtils {

using namespace engine;

void PoolObject::Describe(Fields<PoolObject>& fields) {
  fields.Add("poolName", &PoolObject::poolName).Add("isPooled", &PoolObject::isPooled, ReadOnlyAttribute());
}

// Members are initialised in the order of the class, so rootObj reads the parameter before
// poolName moves it away; hence this->poolName in the body.
Pool::Pool(std::string poolName, const SceneObject& model, SceneObject& rootPoolObj, int initialCount,
           PoolInflationType type)
    : rootObj(SceneObject::Create(poolName + "Pool", &rootPoolObj)),
      inflationType(type),
      poolName(std::move(poolName)) {
  PoolObject& first = model.Clone(rootObj).GetOrAdd<PoolObject>();
  first.poolName = this->poolName;
  Add(first);
  Fill(initialCount - 1);
}

SceneObject* Pool::Get(bool autoActive) {
  const int free = CountFree();
  if (free == 0) return nullptr;
  // With DOUBLE, 1 free and 4 in use, 5 more are made: 6 free, of which one leaves now.
  if (free == 1) Fill(inflationType == PoolInflationType::DOUBLE ? free + std::max(objectsInUse, 0) : 1);

  PoolObject& taken = *availableObjStack.back();
  availableObjStack.pop_back();
  taken.isPooled = false;
  ++objectsInUse;
  if (autoActive) taken.object().SetActive(true);
  return &taken.object();
}

void Pool::Put(PoolObject& po) {
  if (po.poolName != poolName) {
    LogError(fmt::format("Trying to add object to incorrect pool {} {}", po.poolName, poolName));
    return;
  }
  --objectsInUse;
  if (!po.isPooled) Add(po);
}

void Pool::Fill(int count) {
  if (CountFree() == 0) return;
  const SceneObject& model = availableObjStack.back()->object();
  for (int i = 0; i < count; ++i) Add(*model.Clone(rootObj).Get<PoolObject>());
}

void Pool::Add(PoolObject& po) {
  po.isPooled = true;
  po.object().SetActive(false);
  po.object().setName(poolName);
  po.object().SetParent(rootObj, Keep::Local);
  availableObjStack.push_back(po);
}

int Pool::CountFree() {
  // Destroyed copies read as null and must go before the count, as Get and Fill dereference the
  // top entry.
  std::erase_if(availableObjStack, [](const PoolObject* copy) { return !copy; });
  return static_cast<int>(availableObjStack.size());
}

}  // namespace DaxUtils
