#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"

namespace DaxEvents {

/// The registry behind an event bus: for each event name, its listeners in order, all with one list of argument types.
/// A listener whose owner is gone counts as removed.
class EventTarget {
 public:
  /// Adds a listener at the end. It is passed over when it is the name's only listener already, and refused with an
  /// error when the name's listeners take other arguments.
  template <class... Args>
  void Listen(std::string_view eventType, engine::Callback<Args...> callback) {
    Add(eventType, std::make_shared<const Typed<Args...>>(std::move(callback)));
  }

  /// Takes out the listener's last registration.
  template <class... Args>
  void Remove(std::string_view eventType, engine::Callback<Args...> callback) {
    RemoveLast(eventType, Typed<Args...>(std::move(callback)));
  }

  /// Calls the listeners that the name has now. Arguments that do not fit them are a fault.
  template <class... Args>
  void Dispatcher(std::string_view eventType, std::type_identity_t<Args>... args) {
    for (const auto& listener : Snapshot(eventType)) {
      const auto* typed = dynamic_cast<const Typed<Args...>*>(listener.get());
      if (!typed) return ReportWrongArguments(eventType);
      typed->callback(args...);
    }
  }

  /// Takes out every listener of `owner`, and leaves those of others.
  void RemoveTarget(const engine::Object& owner);
  void RemoveAll() { ListenerDictionary.clear(); }
  void Dispose() { RemoveAll(); }

 protected:
  /// Drops each name that has a listener of `owner`, with the listeners of others.
  void RemoveNamesHeardBy(const engine::Object& owner);

 private:
  struct Listener {
    virtual ~Listener() = default;
    virtual bool Equals(const Listener& other) const = 0;
    virtual bool isAlive() const = 0;
    virtual engine::Handle owner() const = 0;
  };

  template <class... Args>
  struct Typed final : Listener {
    explicit Typed(engine::Callback<Args...> callback) : callback(std::move(callback)) {}

    bool Equals(const Listener& other) const override {
      const auto* twin = dynamic_cast<const Typed*>(&other);
      return twin && twin->callback == callback;
    }
    bool isAlive() const override { return static_cast<bool>(callback); }
    engine::Handle owner() const override { return callback.owner(); }

    engine::Callback<Args...> callback;
  };

  using Entry = std::vector<std::shared_ptr<const Listener>>;

  void Add(std::string_view eventType, std::shared_ptr<const Listener> listener);
  void RemoveLast(std::string_view eventType, const Listener& listener);
  Entry Snapshot(std::string_view eventType);
  /// The name's listeners that are still alive; null when there are none.
  Entry* Find(std::string_view eventType);
  static void ReportWrongArguments(std::string_view eventType);

  std::map<std::string, Entry, std::less<>> ListenerDictionary;
};

}  // namespace DaxEvents
