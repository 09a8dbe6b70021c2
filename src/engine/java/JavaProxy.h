#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/java/JavaObject.h"

namespace engine {

/// An object written in C++ that answers calls by name: a listener handed to Java under the name of the interface it
/// implements, or an in-process class or instance. Define its members first; after that any thread may call them.
class JavaProxy : public JavaTarget {
 public:
  explicit JavaProxy(std::string className) : mClassName(std::move(className)) {}

  /// Adds a method, or an overload of one. The parameters of `body` must be kinds of `JavaValue`.
  template <typename Body>
  JavaProxy& Define(std::string method, Body body) {
    Add(std::move(method), std::function(std::move(body)));
    return *this;
  }

  JavaProxy& DefineField(std::string field, JavaValue value);

  /// In alphabetical order; an overloaded one comes once for each overload.
  std::vector<std::string> methodNames() const;
  /// One empty value for each parameter of the first method of that name. Throws `JavaError`.
  const std::vector<JavaValue>& ParametersOf(std::string_view method) const;

  std::string className() const override { return mClassName; }
  JavaValue Invoke(std::string_view method, std::span<const JavaValue> arguments) override;
  JavaValue ReadField(std::string_view field) override;

 private:
  struct Method {
    std::vector<JavaValue> parameters;
    std::function<JavaValue(std::span<const JavaValue>)> body;
  };

  template <typename Result, typename... Args>
  void Add(std::string method, std::function<Result(Args...)> body) {
    auto unboxing = [body = std::move(body)](std::span<const JavaValue> arguments) {
      return Apply(body, arguments, std::index_sequence_for<Args...>{});
    };
    methods.emplace(std::move(method), Method{{JavaValue(std::decay_t<Args>{})...}, std::move(unboxing)});
  }

  template <typename Result, typename... Args, std::size_t... Index>
  static JavaValue Apply(const std::function<Result(Args...)>& body,
                         [[maybe_unused]] std::span<const JavaValue> arguments, std::index_sequence<Index...>) {
    if constexpr (std::is_void_v<Result>) {
      body(std::get<std::decay_t<Args>>(arguments[Index])...);
      return {};
    } else {
      return body(std::get<std::decay_t<Args>>(arguments[Index])...);
    }
  }

  std::string mClassName;
  std::multimap<std::string, Method, std::less<>> methods;
  std::map<std::string, JavaValue, std::less<>> fields;
};

/// A new proxy of type `T`, ready to be passed as an argument.
template <typename T, typename... Args>
JavaObject NewJavaProxy(Args&&... arguments) {
  return JavaObject(std::make_shared<T>(std::forward<Args>(arguments)...));
}

/// A `java.lang.Runnable` that runs `action` on whichever thread Java chooses.
JavaObject NewJavaRunnable(std::function<void()> action);

}  // namespace engine
