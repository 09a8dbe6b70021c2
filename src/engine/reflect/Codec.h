#pragma once

#include <cstddef>
#include <string_view>

#include "engine/core/JsonFwd.h"
#include "engine/core/Ref.h"

namespace engine {

class EnumNames;
struct TypeInfo;

/// How the values of one C++ type are read, written and copied, with the type erased.
class Codec {
 public:
  enum class Kind { Plain, Record, List, Reference, Event };

  explicit Codec(Kind kind) : kind(kind) {}
  virtual ~Codec() = default;

  const Kind kind;
};

/// A value written as one piece of text: a number, a text, a vector, an enumerator, an asset's name.
class PlainCodec : public Codec {
 public:
  PlainCodec() : Codec(Kind::Plain) {}
  /// Throws Error for text that is no such value.
  virtual void Parse(void* value, std::string_view text) const = 0;
  virtual void Copy(void* to, const void* from) const = 0;
  /// False for JSON of the wrong shape. Unless overridden, the value is read from a JSON text.
  virtual bool Read(void* value, const Json& json) const;
  /// Unless overridden, the value is written as null.
  virtual void Write(const void* value, Json& json) const;
  /// Null for a type that is no enumeration.
  virtual const EnumNames* enumerators() const { return nullptr; }
};

/// A struct with a field table of its own.
class RecordCodec final : public Codec {
 public:
  using TypeGetter = const TypeInfo& (*)();
  explicit RecordCodec(TypeGetter type) : Codec(Kind::Record), type(type) {}

  const TypeGetter type;  // asked late, because a record may hold a list of itself
};

class ListCodec : public Codec {
 public:
  explicit ListCodec(const Codec& element) : Codec(Kind::List), element(element) {}
  virtual std::size_t Size(const void* list) const = 0;
  /// Replaces the elements with `size` new ones.
  virtual void Reset(void* list, std::size_t size) const = 0;
  virtual void* At(void* list, std::size_t index) const = 0;

  const Codec& element;
};

/// A Ref to a scene object or a component.
class ReferenceCodec : public Codec {
 public:
  ReferenceCodec() : Codec(Kind::Reference) {}
  virtual Object* Get(const void* reference) const = 0;
  /// False, with nothing changed, when the object is of another type.
  virtual bool Set(void* reference, Object* object) const = 0;
};

struct EventBindings;

class EventCodec : public Codec {
 public:
  EventCodec() : Codec(Kind::Event) {}
  virtual EventBindings& BindingsOf(void* event) const = 0;
};

/// The codec of a type that the engine knows by itself: bool, int, int64, float, double, string, vectors, Color, Rect.
template <class T>
const PlainCodec& BuiltInCodec();

/// Reads text as a template would: "1.5", "true", "3,4", "#ff8800". Throws Error.
template <class T>
T ParseValue(std::string_view text) {
  T value{};
  BuiltInCodec<T>().Parse(&value, text);
  return value;
}

}  // namespace engine
