#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/reflect/Argument.h"

namespace engine {

/// The part of an Event that a template fills in.
struct EventBindings {
  std::vector<Binding> bindings;
};

/// Callbacks that run together, in the order they were added, after the calls bound in the template.
template <class... Args>
class Event : public EventBindings {
 public:
  void Add(Callback<Args...> listener) {
    std::erase_if(listeners, [](const auto& known) { return !known; });
    listeners.push_back(std::move(listener));
  }
  void Remove(const Callback<Args...>& listener) { std::erase(listeners, listener); }
  /// Removes every listener of this owner, lambdas included.
  void RemoveOwner(const Object& owner) {
    std::erase_if(listeners, [&](const auto& known) { return known.owner() == owner.handle(); });
  }
  /// Removes the listeners added in code; the template's stay.
  void Clear() { listeners.clear(); }
  bool empty() const { return listeners.empty() && bindings.empty(); }

  /// Listeners added or removed meanwhile count from the next time.
  void Invoke(Args... args) const {
    const auto callees = listeners;
    for (const Binding& binding : std::vector(bindings)) binding.Invoke(AsArgument(args...));
    for (const auto& callee : callees) callee.CallInPlace(args...);
  }

 private:
  template <class... Values>
  static Argument AsArgument([[maybe_unused]] const Values&... values) {
    if constexpr (sizeof...(Values) == 1 && std::constructible_from<Argument, const Values&...>) {
      return Argument(values...);
    } else {
      return {};
    }
  }

  std::vector<Callback<Args...>> listeners;
};

}  // namespace engine
