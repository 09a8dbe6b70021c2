#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

/// Stands in for the owner of a callback whose captures are known to outlive it: plain values, or a test's locals.
inline constexpr struct NoOwner {
} kNoOwner;

/// Something to call later, which is not called once its owner is gone. Calling an empty one does nothing.
///
///     button.onClick.Add({this, &Shop::Close});
///     tween.OnComplete({this, [this, prize] { Grant(prize); }});
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  /// A method of the owner. Two made from one owner and method are equal.
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method> Callback(Owner* owner, Method method)
      : function([owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }),
        mOwner(owner->handle()),
        identity(IdentityOf(method)) {}

  /// A function that may use its owner freely. It captures any other object as a Ref.
  template <std::invocable<Args...> Function>
  requires(!std::is_member_function_pointer_v<Function>) Callback(const Object* owner, Function body)
      : function(std::move(body)), mOwner(owner->handle()) {}

  template <std::invocable<Args...> Function>
  Callback(NoOwner, Function body) : function(std::move(body)) {}

  /// A free function, or a lambda that captures nothing and so has nothing to outlive.
  template <std::convertible_to<void (*)(Args...)> Function>
  Callback(Function body) : function(+body), identity(IdentityOf(+body)) {}

  /// Whether a call would reach anybody.
  explicit operator bool() const { return function && (mOwner == Handle{} || mOwner.Find()); }

  /// The callee may replace or clear this very callback.
  void operator()(Args... args) const {
    if (!*this) return;
    const auto callee = function;
    callee(std::forward<Args>(args)...);
  }

  /// Spares the copy, which may allocate, for a callback that stays as it is while it runs.
  void CallInPlace(Args... args) const {
    if (*this) function(std::forward<Args>(args)...);
  }

  /// True for the same method of the same owner, or the same free function; never for a capturing lambda.
  bool operator==(const Callback& other) const {
    return identity != Identity{} && identity == other.identity && mOwner == other.mOwner;
  }

  Handle owner() const { return mOwner; }

 private:
  using Identity = std::array<std::byte, 2 * sizeof(void*)>;

  template <class Pointer>
  static Identity IdentityOf(Pointer pointer) {
    static_assert(sizeof pointer <= sizeof(Identity));
    Identity bytes{};
    std::memcpy(bytes.data(), &pointer, sizeof pointer);
    return bytes;
  }

  std::function<void(Args...)> function;
  Handle mOwner;
  Identity identity{};
};

}  // namespace engine
