#pragma once

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/java/Java.h"

namespace QOR {

/// The bridge to Java or, on a host that has none, the one that does nothing.
template <class NoOp, std::derived_from<NoOp> Android>
std::unique_ptr<NoOp> BridgeForHost() {
  if (engine::Single<engine::Java>().isAvailable()) return std::make_unique<Android>();
  return std::make_unique<NoOp>();
}

/// What `Bridge::createInstance` made at this runtime's first use of it.
template <class Bridge>
auto& ChosenBridge() {
  struct Choice {
    const decltype(Bridge::createInstance()) bridge = Bridge::createInstance();
  };
  return *engine::Single<Choice>().bridge;
}

}  // namespace QOR
