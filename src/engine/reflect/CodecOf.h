/*
 * Picks the codec for a C++ type at compile time and defines the codec classes for enumerations,
 * assets, lists, references and events. CodecOf takes a type with a Describe as a record, then
 * asks CodecClassFor for a class, and falls back on BuiltInCodec when that names void. The codecs
 * are function-local statics without state of their own beyond a list's element codec, which
 * VectorCodec fetches through CodecOf again, so nested lists resolve themselves.
 */
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Event.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

// Declared ahead of its definition because VectorCodec's constructor calls it.
template <class T>
const Codec& CodecOf();

namespace detail {

// The void pointers must point to live objects of exactly type T, as the casts check nothing.
template <class T>
class ValueCodec : public PlainCodec {
 public:
  void Copy(void* to, const void* from) const final { *static_cast<T*>(to) = *static_cast<const T*>(from); }
};

// Enumerations are handled as int here, so that the lookup is compiled once and not per
// enumeration.
int ParseEnumerator(const EnumNames& names, std::string_view text);
bool ReadEnumerator(const EnumNames& names, const Json& json, int& value);

/// By name in templates and settings; written to JSON as its number.
template <class Enum>
class EnumCodec final : public ValueCodec<Enum> {
 public:
  void Parse(void* value, std::string_view text) const override {
    *static_cast<Enum*>(value) = static_cast<Enum>(ParseEnumerator(EnumNames::Of<Enum>(), text));
  }
  bool Read(void* value, const Json& json) const override {
    // Starts from the current value, so that a failed read stores back what was there.
    int number = static_cast<int>(*static_cast<Enum*>(value));
    const bool isRead = ReadEnumerator(EnumNames::Of<Enum>(), json, number);
    *static_cast<Enum*>(value) = static_cast<Enum>(number);
    return isRead;
  }
  // Renaming an enumerator leaves written JSON readable; renumbering changes what it means.
  void Write(const void* value, Json& json) const override {
    const int number = static_cast<int>(*static_cast<const Enum*>(value));
    BuiltInCodec<int>().Write(&number, json);
  }
  const EnumNames* enumerators() const override { return &EnumNames::Of<Enum>(); }
};

/// A type with `static T Parse(std::string_view)`, which throws Error.
template <class T>
class ParsedCodec final : public ValueCodec<T> {
 public:
  // Write stays the inherited one, so such a value goes to JSON as null.
  void Parse(void* value, std::string_view text) const override { *static_cast<T*>(value) = T::Parse(text); }
};

/// A pointer to an asset that has `static Load(std::string_view)` and `name()`; empty text is no asset.
template <class Pointer>
class AssetCodec final : public ValueCodec<Pointer> {
 public:
  void Parse(void* value, std::string_view text) const override {
    using Asset = typename std::pointer_traits<Pointer>::element_type;
    Pointer asset = text.empty() ? nullptr : Asset::Load(text);
    // Thrown before the assignment, so the old asset stays in place when the name is not found.
    if (!asset && !text.empty()) throw Error("no asset \"" + std::string(text) + "\"");
    *static_cast<Pointer*>(value) = asset;
  }
  void Write(const void* value, Json& json) const override {
    const Pointer& asset = *static_cast<const Pointer*>(value);
    // No asset becomes the empty name, which Parse turns back into a null pointer.
    const std::string name{asset ? std::string(asset->name()) : ""};
    BuiltInCodec<std::string>().Write(&name, json);
  }
};

template <class T>
class VectorCodec final : public ListCodec {
  static_assert(!std::is_same_v<T, bool>, "std::vector<bool> has no addressable elements");

 public:
  VectorCodec() : ListCodec(CodecOf<T>()) {}
  std::size_t Size(const void* list) const override { return static_cast<const std::vector<T>*>(list)->size(); }
  // Builds a fresh vector instead of resizing, so no old element shows through where JSON leaves
  // members out. Pointers obtained from At before this are dangling.
  void Reset(void* list, std::size_t size) const override {
    *static_cast<std::vector<T>*>(list) = std::vector<T>(size);
  }
  // The index is not checked; it must be below Size.
  void* At(void* list, std::size_t index) const override { return &(*static_cast<std::vector<T>*>(list))[index]; }
};

template <class T>
class RefCodec final : public ReferenceCodec {
 public:
  Object* Get(const void* reference) const override { return static_cast<const Ref<T>*>(reference)->get(); }
  bool Set(void* reference, Object* object) const override {
    // A null object also casts to null, so the next line tells the cases apart: null clears the
    // reference and succeeds, while an object of another type gives false.
    T* target = dynamic_cast<T*>(object);
    if (object && !target) return false;
    *static_cast<Ref<T>*>(reference) = target;
    return true;
  }
};

template <class T>
class BoundEventCodec final : public EventCodec {
 public:
  EventBindings& BindingsOf(void* event) const override { return *static_cast<T*>(event); }
};

/// Names the codec class for T; void for the built-in types and records.
template <class T>
auto CodecClassFor(const T*) {
  // The first match wins, so an enumeration or a pointer is settled before any member of T is
  // looked at.
  if constexpr (std::is_enum_v<T>) {
    return std::type_identity<EnumCodec<T>>{};
  } else if constexpr (std::is_pointer_v<T> || requires { typename T::weak_type; }) {
    // std::shared_ptr declares `weak_type`, which brings it here along with raw pointers.
    return std::type_identity<AssetCodec<T>>{};
  } else if constexpr (std::is_base_of_v<EventBindings, T>) {
    return std::type_identity<BoundEventCodec<T>>{};
  } else if constexpr (requires { requires std::same_as<decltype(T::Parse(std::string_view{})), T>; }) {
    return std::type_identity<ParsedCodec<T>>{};
  } else {
    // A type that fits nothing ends here too, and then fails to link unless BuiltInCodec is
    // instantiated for it.
    return std::type_identity<void>{};
  }
}
// More specialised than the template above, so lists and references land here. No body is needed,
// as CodecOf calls them only inside decltype.
template <class T>
std::type_identity<VectorCodec<T>> CodecClassFor(const std::vector<T>*);
template <class T>
std::type_identity<RefCodec<T>> CodecClassFor(const Ref<T>*);

}  // namespace detail

template <class T>
const Codec& CodecOf() {
  using Class = typename decltype(detail::CodecClassFor(static_cast<const T*>(nullptr)))::type;
  // Tested before Class is used, so a type with both Describe and Parse is a record. An inherited
  // Describe counts as well.
  if constexpr (requires { &T::Describe; }) {
    static const RecordCodec codec{&TypeOf<T>};
    return codec;
  } else if constexpr (std::is_void_v<Class>) {
    return BuiltInCodec<T>();
  } else {
    static const Class codec{};
    return codec;
  }
}

}  // namespace engine
