/*
 * Names and numbers the reflected types, finds their fields and methods, and carries out calls by
 * name. Binding::Invoke hands an Argument to the invoker made in Fields::Method, which unpacks
 * objects itself and sends other parameters through ConvertArgument.
 */
#include "engine/reflect/TypeInfo.h"

#include <algorithm>
#include <atomic>
#include <ranges>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

// Atomic, so types first used on different threads still get different numbers. They follow the
// order of construction and may differ between runs, so they are not fit for saving.
std::size_t NextTypeIndex() {
  static std::atomic<std::size_t> next = 0;
  return next++;
}

/// Searches from the back, so that a subclass's entry hides an inherited one.
template <class Entry>
const Entry* FindByName(const std::vector<Entry>& entries, std::string_view name) {
  const auto found = std::find_if(entries.rbegin(), entries.rend(), [&](const Entry& e) { return e.name == name; });
  return found == entries.rend() ? nullptr : &*found;
}

}  // namespace

TypeInfo::TypeInfo(const std::type_info& type) : index(NextTypeIndex()), fullName(QualifiedName(type)) {
  // Searches for the dot backwards from the "<", so dots in template arguments do not count:
  // "a.Box<a.Item>" gives "Box<a.Item>". Without a dot, npos + 1 wraps to 0 and the full name
  // stays.
  name = fullName.substr(fullName.rfind('.', fullName.find('<')) + 1);
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const { return FindByName(fields, fieldName); }
const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const { return FindByName(methods, methodName); }

void TypeRegistry::Add(const TypeInfo& type) {
  // Adding the same type again changes nothing. The key is the short name, so "a.Box" and "b.Box"
  // clash.
  const auto [entry, isNew] = types.emplace(type.name, &type);
  if (!isNew && entry->second != &type) throw Error("two types are named " + type.name);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  const auto entry = types.find(name);
  return entry == types.end() ? nullptr : entry->second;
}

void Binding::Invoke(const Argument& eventArgument) const {
  // A fixed argument wins over the event's. With no target the call is dropped; with one, `method`
  // must be set.
  if (target) method->invoke(*target, std::holds_alternative<std::monostate>(argument) ? eventArgument : argument);
}

void detail::ThrowWrongArgument() { throw Error("a method was called by name with an argument that does not fit"); }

void detail::ConvertArgument(const Argument& argument, const Codec& codec, void* parameter) {
  if (codec.kind != Codec::Kind::Plain) ThrowWrongArgument();
  const auto& plain = static_cast<const PlainCodec&>(codec);
  const auto convert = [&]<class T>(const T& value) {
    if constexpr (std::same_as<T, std::string>) {
      // Text is parsed as in a template, so "3" fits an int; unfit text throws Parse's own Error.
      plain.Parse(parameter, value);
    } else if constexpr (std::is_arithmetic_v<T>) {
      // Goes by the JSON rules: 2.7 becomes 2 for an int, but a bool does not fit a number, nor a
      // number a bool.
      if (!plain.Read(parameter, Json(value))) ThrowWrongArgument();
    } else if constexpr (std::same_as<T, Color>) {
      // Copy casts without checking, so the codec must be the one for Color itself.
      if (&plain != &BuiltInCodec<Color>()) ThrowWrongArgument();
      plain.Copy(parameter, &value);
    } else {
      ThrowWrongArgument();
    }
  };
  std::visit(convert, argument);
}

}  // namespace engine
