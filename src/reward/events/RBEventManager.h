#pragma once

#include "foundation/events/EventBus.h"
#include "reward/events/RBEvents.h"

namespace RBSDKWrapper {

/// The listeners of the red-bag bus.
class RBEventTarget final : public DaxEvents::EventTarget {
 public:
  /// Drops each name that `owner` listens to, with all its listeners. A listener leaves by `Removelistener`.
  void RemoveTarget(const engine::Object& owner) { RemoveNamesHeardBy(owner); }
};

/// The bus of the reward layer's notifications. A name raised here is not heard on the game's bus, nor the other way.
class RBEventManager final : public DaxEvents::EventBus<RBEventTarget> {
 public:
  template <class... Args>
  using RBDelegate = engine::Callback<Args...>;
};

}  // namespace RBSDKWrapper
