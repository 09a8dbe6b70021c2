#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/reflect/CodecOf.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

namespace detail {

/// Stores a plain argument, or its text, in a parameter. Throws Error when it does not fit.
void ConvertArgument(const Argument& argument, const Codec& codec, void* parameter);
[[noreturn]] void ThrowWrongArgument();

template <class Parameter>
decltype(auto) ArgumentAs(const Argument& argument) {
  using Value = std::remove_cvref_t<Parameter>;
  using Target = std::remove_pointer_t<Value>;
  if constexpr (std::is_base_of_v<Object, Target>) {
    Object* const* given = std::get_if<Object*>(&argument);
    Target* object = given ? dynamic_cast<Target*>(*given) : nullptr;
    if (!object) ThrowWrongArgument();
    if constexpr (std::is_pointer_v<Value>) {
      return static_cast<Value>(object);
    } else {
      return *object;
    }
  } else {
    Value value{};
    ConvertArgument(argument, CodecOf<Value>(), &value);
    return value;
  }
}

}  // namespace detail

/// Fills in a type's field table, in its `static void Describe(engine::Fields<T>&)`.
///
/// A field is a bool, number, string, vector, Color, Rect, `enum class`, Ref, Event, asset pointer, type with a static
/// `Parse`, record with a Describe of its own, or a std::vector of any of these. Only described fields are copied.
template <class T>
class Fields {
 public:
  explicit Fields(TypeInfo& type) : type(type) {}

  template <class Value, class Owner>
  Fields& Add(std::string name, Value Owner::*member, std::string note = {}) {
    const auto locate = [member](void* object) -> void* { return &(static_cast<T*>(object)->*member); };
    type.fields.push_back({std::move(name), &CodecOf<Value>(), locate, std::move(note)});
    return *this;
  }

  /// Lets messages, timed calls and template bindings reach a method by name.
  template <class Result, class Owner, class... Parameters>
  Fields& Method(std::string name, Result (Owner::*method)(Parameters...)) {
    static_assert(sizeof...(Parameters) <= 1, "a method called by name takes at most one argument");
    const auto invoke = [method](Object& self, [[maybe_unused]] const Argument& argument) {
      (static_cast<T&>(self).*method)(detail::ArgumentAs<Parameters>(argument)...);
    };
    type.methods.push_back({std::move(name), invoke});
    return *this;
  }

  /// Takes over the fields, methods and start order of a base class. A type with no Describe of its own needs no call.
  template <class Base>
  Fields& Inherit() {
    const TypeInfo& base = TypeOf<Base>();
    for (const FieldInfo& field : base.fields) {
      const auto locate = [&field](void* object) { return field.locate(static_cast<Base*>(static_cast<T*>(object))); };
      type.fields.push_back({field.name, field.codec, locate, field.note});
    }
    type.methods.insert(type.methods.end(), base.methods.begin(), base.methods.end());
    type.startOrder = base.startOrder;
    return *this;
  }

  /// Comes up before components of a higher order; the default is 0.
  Fields& StartOrder(int order) {
    type.startOrder = order;
    return *this;
  }

 private:
  TypeInfo& type;
};

namespace detail {

template <class T, class Described>
void RunDescribe(Fields<T>& fields, void (*describe)(Fields<Described>&)) {
  if constexpr (std::is_same_v<T, Described>) {
    describe(fields);
  } else {
    fields.template Inherit<Described>();
  }
}

template <class T>
TypeInfo Describe() {
  TypeInfo type{typeid(T)};
  if constexpr (requires { &T::Describe; }) {
    Fields<T> fields{type};
    RunDescribe(fields, &T::Describe);
  }
  if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>) {
    type.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
  }
  if constexpr (requires(T & record) { record.OnBeforeSerialize(), record.OnAfterDeserialize(); }) {
    type.beforeWrite = [](void* record) { static_cast<T*>(record)->OnBeforeSerialize(); };
    type.afterRead = [](void* record) { static_cast<T*>(record)->OnAfterDeserialize(); };
  }
  return type;
}

}  // namespace detail
}  // namespace engine
