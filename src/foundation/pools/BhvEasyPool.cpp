#include "foundation/pools/BhvEasyPool.h"

#include "foundation/authoring/Markers.h"

using namespace engine;

void BhvEasyPool::Describe(Fields<BhvEasyPool>& fields) {
  fields.Add("cloneObject", &BhvEasyPool::cloneObject, "the first child when not set")
      .Add("initCacheSize", &BhvEasyPool::initCacheSize)
      .Add("cacheCount", &BhvEasyPool::cacheCount, ReadOnlyAttribute())
      .Method("PutAll", &BhvEasyPool::PutAll)
      .Method("ClearAll", &BhvEasyPool::ClearAll);
}

void BhvEasyPool::OnCreate() {
  SettleTemplate();
  if (object().childCount() <= initCacheSize) MakeFreeCopies();
}

void BhvEasyPool::Init(SceneObject* model, int cacheSize) {
  cloneObject = model;
  initCacheSize = cacheSize;
  SettleTemplate();
  MakeFreeCopies();
}

SceneObject* BhvEasyPool::Get() {
  SettleTemplate();  // a pool may be asked before it has come up
  if (!cloneObject) return nullptr;
  SceneObject* copy = stack.Pop();
  if (!copy) copy = &MakeCopy();
  CopyStack::HandOut(*copy, *cloneObject, &object());
  return copy;
}

void BhvEasyPool::Put(SceneObject* obj) {
  if (!obj || !obj->isAlive() || obj == cloneObject) return;
  // By the time a delayed return fell due, the copy might be somebody else's.
  std::erase_if(delayedPuts, [obj](const DelayedPut& put) { return !put.copy || put.copy == obj; });
  stack.TakeBack(*obj, &object());
  cacheCount = object().childCount();
}

void BhvEasyPool::Put(SceneObject* obj, float time) {
  delayedPuts.push_back({obj, ++lastTicket});
  StartRoutine(PutDelay(delayedPuts.back(), time));
}

Routine BhvEasyPool::PutDelay(DelayedPut put, float time) {
  co_await Seconds(time);
  if (std::ranges::find(delayedPuts, put.ticket, &DelayedPut::ticket) != delayedPuts.end()) Put(put.copy);
}

void BhvEasyPool::PutAll() {
  for (int i = 0; i < object().childCount(); ++i) {
    if (SceneObject* child = object().Child(i); child->activeSelf()) Put(child);
  }
}

void BhvEasyPool::ClearAll() {
  stack.Clear();
  for (SceneObject* child : object().children()) {
    if (child != cloneObject) child->Destroy();
  }
}

void BhvEasyPool::KeepAtMost(int freeCopies) {
  while (stack.size() > std::max(freeCopies, 0)) stack.Pop()->Destroy();
}

void BhvEasyPool::FillChild(SceneObject* layout, int maxCount) {
  if (!layout) return LogError("Need set a prefab Gameobject for layout:");
  const std::vector<SceneObject*> children = layout->children();
  for (SceneObject* surplus : children | std::views::drop(std::max(maxCount, 0))) Put(surplus);
  for (int count = static_cast<int>(children.size()); count < maxCount; ++count) {
    if (SceneObject* copy = Get()) copy->SetParent(layout, Keep::Local);
  }
}

void BhvEasyPool::SettleTemplate() {
  if (cloneObject) return;
  cloneObject = object().Child(0);
  if (cloneObject) cloneObject->SetActive(false);
}

void BhvEasyPool::MakeFreeCopies() {
  for (int i = 0; cloneObject && i < initCacheSize; ++i) Put(&MakeCopy());
}

SceneObject& BhvEasyPool::MakeCopy() {
  SceneObject& copy = cloneObject->Clone(&object());
  copy.setName(cloneObject->name());
  return copy;
}
