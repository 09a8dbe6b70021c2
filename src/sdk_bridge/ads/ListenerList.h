#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Callback.h"

namespace DaxNative::Ads {

/// Listeners that run in the order they were added. One added twice runs twice, and needs two removals.
template <class... Args>
class ListenerList {
 public:
  using Listener = engine::Callback<Args...>;

  void Add(Listener listener) { listeners.push_back(std::move(listener)); }

  /// Takes away the latest equal registration.
  void Remove(const Listener& listener) {
    const auto latest = std::find(listeners.rbegin(), listeners.rend(), listener);
    if (latest != listeners.rend()) listeners.erase(std::next(latest).base());
  }

  /// Listeners added or removed meanwhile count from the next time.
  void Invoke(Args... args) const {
    for (const Listener& listener : std::vector(listeners)) listener(args...);
  }

 private:
  std::vector<Listener> listeners;
};

}  // namespace DaxNative::Ads
