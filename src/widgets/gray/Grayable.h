#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/SceneObject.h"

/// Every T on the object and its active descendants, but for the exempt ones.
template <class T>
std::vector<engine::Ref<T>> CollectGrayable(const engine::SceneObject& root,
                                            const std::vector<engine::Ref<T>>& exempt) {
  std::vector<engine::Ref<T>> grayable;
  for (T* found : root.GetAllInChildren<T>()) {
    if (std::ranges::find(exempt, found, &engine::Ref<T>::get) == exempt.end()) grayable.emplace_back(found);
  }
  return grayable;
}
