#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Error.h"

namespace engine {

class JavaCallRecord;
class JavaObject;

/// A boxed argument or result. `std::monostate` stands for void and for null.
using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, JavaObject>;

/// A missing class or method, a value of the wrong kind, or an exception thrown on the Java side.
class JavaError : public Error {
 public:
  using Error::Error;
};

/// What a back end puts behind a `JavaObject`: an instance, or a class whose members are the static ones.
class JavaTarget {
 public:
  /// The method name under which a class makes a new instance.
  static constexpr std::string_view kConstructor = "<init>";

  virtual ~JavaTarget() = default;

  /// The full name of the class, or of the interface that a listener implements.
  virtual std::string className() const = 0;
  /// Calls the overload that takes exactly these kinds of argument. Throws `JavaError`.
  virtual JavaValue Invoke(std::string_view method, std::span<const JavaValue> arguments) = 0;
  /// Throws `JavaError`.
  virtual JavaValue ReadField(std::string_view field) = 0;
};

/// A Java class or instance whose members are reached by name, from any thread. Copies share the object.
/// Whatever fails is logged and gives the empty value: false, 0, "" or a null object.
class JavaObject {
 public:
  JavaObject() = default;
  explicit JavaObject(std::shared_ptr<JavaTarget> target, std::shared_ptr<JavaCallRecord> record = nullptr);

  /// Calls a method; on a class, a static one.
  template <typename Result = void, typename... Args>
  Result Call(std::string_view method, const Args&... arguments) const {
    const std::array<JavaValue, sizeof...(Args)> boxed{JavaValue(arguments)...};
    if constexpr (std::is_void_v<Result>) {
      CallBoxed(method, boxed, {});
    } else {
      return std::get<Result>(CallBoxed(method, boxed, Result{}));
    }
  }

  /// Reads a field; on a class, a static one.
  template <typename Result>
  Result Get(std::string_view field) const {
    return std::get<Result>(GetBoxed(field, Result{}));
  }

  /// Makes an instance of this class.
  template <typename... Args>
  JavaObject New(const Args&... arguments) const {
    return Call<JavaObject>(JavaTarget::kConstructor, arguments...);
  }

  explicit operator bool() const { return mTarget != nullptr; }
  std::string className() const;
  const std::shared_ptr<JavaTarget>& target() const { return mTarget; }

 private:
  /// Both answer with a value of the same kind as `empty`.
  JavaValue CallBoxed(std::string_view method, std::span<const JavaValue> arguments, const JavaValue& empty) const;
  JavaValue GetBoxed(std::string_view field, const JavaValue& empty) const;

  template <typename Access>
  JavaValue Attempt(std::string_view member, const JavaValue& empty, Access access) const;

  std::shared_ptr<JavaTarget> mTarget;
  std::shared_ptr<JavaCallRecord> record;
};

/// The Java name of a value's kind, such as "int" or "String".
std::string_view JavaKindName(const JavaValue& value);

}  // namespace engine
