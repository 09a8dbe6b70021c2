#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Runtime.h"
#include "foundation/events/EventTarget.h"

namespace DaxEvents {

/// How an argument travels: any text as a string, a value as a copy, and an object (which has no copies) by reference.
template <class T, class Value = std::remove_cvref_t<T>>
using Carried = std::conditional_t<std::convertible_to<T, std::string_view>, std::string,
                                   std::conditional_t<std::copy_constructible<Value>, Value, Value&>>;

/// The static face of an event bus. Each `Registry` type, an EventTarget or a class derived from it, is one bus.
///
///     GlobalEvent::Addlistener(GlobalEvents::Data_Score_Dirty, this, &Hud::ShowScore);
///     GlobalEvent::Dispatcher(GlobalEvents::Data_Score_Dirty, score);
template <std::derived_from<EventTarget> Registry>
class EventBus {
 public:
  static Registry& Target() { return engine::Single<Registry>(); }
  static void setTarget(Registry registry) { Target() = std::move(registry); }

  template <class Owner, class Class, class... Args>
  static void Addlistener(std::string_view eventType, Owner* owner, void (Class::*method)(Args...)) {
    Listen(eventType, engine::Callback<Carried<Args>...>(owner, method));
  }
  template <class Owner, class Class, class... Args>
  static void Removelistener(std::string_view eventType, Owner* owner, void (Class::*method)(Args...)) {
    Remove(eventType, engine::Callback<Carried<Args>...>(owner, method));
  }

  /// Adds the listener when `isOn`, else removes it, so that one list serves OnEnable and OnDisable alike.
  template <class Owner, class Class, class... Args>
  static void Setlistener(bool isOn, std::string_view eventType, Owner* owner, void (Class::*method)(Args...)) {
    if (isOn) return Addlistener(eventType, owner, method);
    Removelistener(eventType, owner, method);
  }

  /// For a listener that is no method. Its argument types are written as they are carried.
  template <class... Args>
  static void Listen(std::string_view eventType, engine::Callback<Args...> listener) {
    Target().Listen(eventType, std::move(listener));
  }
  template <class... Args>
  static void Remove(std::string_view eventType, engine::Callback<Args...> listener) {
    Target().Remove(eventType, std::move(listener));
  }

  /// Calls the name's listeners now, in order. Nothing is converted: an int does not reach a listener of int64.
  template <class... Args>
  static void Dispatcher(std::string_view eventType, Args&&... args) {
    Target().template Dispatcher<Carried<Args>...>(eventType, static_cast<Carried<Args>>(args)...);
  }

  static void RemoveTarget(const engine::Object& owner) { Target().RemoveTarget(owner); }
  static void RemoveAll() { Target().RemoveAll(); }
  static void Dispose() { Target().Dispose(); }
};

}  // namespace DaxEvents
