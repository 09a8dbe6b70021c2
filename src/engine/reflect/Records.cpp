/*
 * Moves values between memory and JSON, field text or the settings by walking their codecs.
 * ReadValue and WriteValue branch on the codec's kind and recurse through records and lists down
 * to plain codecs. Values are filled in place, so a failed read leaves the fields before the
 * failure changed. Settings are read the same way and then go through a second, stricter pass.
 */
#include "engine/reflect/Records.h"

#include <cmath>

#include "engine/core/Json.h"
#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Enum.h"

namespace engine {
namespace {

using Kind = Codec::Kind;

// The codec's kind must be Record, as the cast checks nothing.
const TypeInfo& RecordType(const Codec& codec) { return static_cast<const RecordCodec&>(codec).type(); }

// A list counts as its innermost element does, so a list of references is passed over like a
// single reference.
bool IsData(const Codec& codec) {
  if (codec.kind == Kind::List) return IsData(static_cast<const ListCodec&>(codec).element);
  return codec.kind == Kind::Plain || codec.kind == Kind::Record;
}

// Builds the path from the inside out as the calls return: "size", then "2.size", then
// "items.2.size". Gives false so that callers can return it directly.
bool FailAt(std::string_view step, std::string* where) {
  if (where) *where = std::string(step) + (where->empty() ? "" : ".") + *where;
  return false;
}

bool ReadRecord(const TypeInfo& type, void* record, const Json& json, std::string* where) {
  if (!json.is_object()) return false;
  for (const FieldInfo& field : type.fields) {
    const auto member = json.find(field.name);
    if (member == json.end() || !IsData(*field.codec)) continue;
    if (!member->is_null() && !ReadValue(*field.codec, field.locate(record), *member, where)) {
      return FailAt(field.name, where);
    }
  }
  // Runs after the last field, and not at all when a field fails. Nested records have had theirs
  // by then, as they are read inside the loop.
  if (type.afterRead) type.afterRead(record);
  return true;
}

bool ReadList(const ListCodec& codec, void* list, const Json& json, std::string* where) {
  if (!json.is_array()) return false;
  // The old elements are gone from here on, even if a later one fails to read. Unlike a null
  // member of a record, a null element is a failure.
  codec.Reset(list, json.size());
  for (std::size_t i = 0; i < json.size(); ++i) {
    if (!ReadValue(codec.element, codec.At(list, i), json[i], where)) return FailAt(std::to_string(i), where);
  }
  return true;
}

/// Whole numbers: the integers and the enumerations.
bool IsCounted(const Codec& codec) {
  // Comparing addresses works because BuiltInCodec gives one instance per type.
  return &codec == &BuiltInCodec<int>() || &codec == &BuiltInCodec<std::int64_t>() ||
         (codec.kind == Kind::Plain && static_cast<const PlainCodec&>(codec).enumerators());
}

/// Whether the value that was read is one of the enumeration's named choices.
bool IsNamedChoice(const PlainCodec& codec, const void* value) {
  Json number;
  codec.Write(value, number);
  // NameOf falls back on the digits for a value without a name: an unnamed 7 gives "7", the same
  // as its JSON text, and so is no choice.
  return number.is_number_integer() && codec.enumerators()->NameOf(number.get<int>()) != number.dump();
}

/// What a record read from elsewhere may have, and a setting may not: an unknown key, a fraction where a whole number
/// is meant, and a number that names none of an enumeration's choices.
void RefuseLooseSettings(const TypeInfo& type, const void* record, const Json& json, const std::string& path) {
  // Must follow a successful ReadValue of the same JSON, which has settled that nested records are
  // objects or null. A null has no items, so nothing is checked in it.
  for (const auto& [key, member] : json.items()) {
    const FieldInfo* field = type.FindField(key);
    const std::string name = path + "." + key;
    if (!field) throw Error("unknown setting " + Quoted(name));
    const Codec& codec = *field->codec;
    if (codec.kind == Kind::Record) RefuseLooseSettings(RecordType(codec), field->Locate(record), member, name);
    // 2.0 passes and 2.5 does not; reading has already cut the latter down to 2 without complaint.
    if (IsCounted(codec) && member.is_number_float() && member.get<double>() != std::trunc(member.get<double>())) {
      throw Error("the setting " + Quoted(name) + " must be a whole number");
    }
    const auto* plain = codec.kind == Kind::Plain ? static_cast<const PlainCodec*>(&codec) : nullptr;
    // Looks at the value in the record and not at the JSON, so names and numbers are judged alike.
    if (plain && plain->enumerators() && !IsNamedChoice(*plain, field->Locate(record))) {
      throw Error("the setting " + Quoted(name) + " names none of its choices");
    }
  }
}

}  // namespace

bool ReadValue(const Codec& codec, void* value, const Json& json, std::string* where) {
  switch (codec.kind) {
    case Kind::Plain: return static_cast<const PlainCodec&>(codec).Read(value, json);
    case Kind::Record: return ReadRecord(RecordType(codec), value, json, where);
    case Kind::List: return ReadList(static_cast<const ListCodec&>(codec), value, json, where);
    // References and events have no JSON form.
    default: return false;
  }
}

void WriteValue(const Codec& codec, const void* value, Json& json) {
  if (codec.kind == Kind::Plain) {
    static_cast<const PlainCodec&>(codec).Write(value, json);
  } else if (codec.kind == Kind::Record) {
    WriteFields(RecordType(codec), value, json);
  } else if (codec.kind == Kind::List) {
    const auto& list = static_cast<const ListCodec&>(codec);
    json = Json::array();
    for (std::size_t i = 0; i < list.Size(value); ++i) {
      // At takes a list it may change, hence the cast. The element is written straight into the
      // null that emplace_back appends.
      WriteValue(list.element, list.At(const_cast<void*>(value), i), json.emplace_back());
    }
  }
}

void WriteFields(const TypeInfo& type, const void* object, Json& json) {
  if (type.beforeWrite) type.beforeWrite(const_cast<void*>(object));  // it only refreshes the saved mirror
  json = Json::object();
  for (const FieldInfo& field : type.fields) {
    // The test comes first because indexing by name would already create the member, leaving a
    // null for a reference or event.
    if (IsData(*field.codec)) WriteValue(*field.codec, field.Locate(object), json[field.name]);
  }
}

void ParseField(const FieldInfo& field, void* object, std::string_view text) {
  const auto parse = [&](const Codec& codec, void* value, std::string_view piece) {
    // Applies to a list's elements too, so lists of records or of lists have no text form.
    if (codec.kind != Kind::Plain) throw Error(Quoted(field.name) + " cannot be written as text");
    static_cast<const PlainCodec&>(codec).Parse(value, piece);
  };
  void* value = field.locate(object);
  if (field.codec->kind != Kind::List) return parse(*field.codec, value, text);
  const auto& list = static_cast<const ListCodec&>(*field.codec);
  // Divided by ";" because elements may hold commas: "1,2;3,4" gives two Vec2 values.
  const auto pieces = SplitTrimmed(text, ';');
  // The list is replaced before its pieces are parsed, so an Error midway leaves it partly filled.
  list.Reset(value, pieces.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) parse(list.element, list.At(value, i), pieces[i]);
}

bool detail::ReadJsonText(const Codec& codec, void* value, std::string_view text) {
  const std::optional<Json> json = ParseJson(text);
  return json && ReadValue(codec, value, *json);
}

std::string detail::WriteJsonText(const Codec& codec, const void* value) {
  Json json;
  WriteValue(codec, value, json);
  return WriteJson(json);
}

void detail::ReadSettings(std::string_view section, const Codec& codec, void* record) {
  const Json& settings = Runtime::Current().settings();
  const std::string name{section};
  // Without its section the record keeps the values it came with.
  if (!settings.contains(name)) return;
  std::string where;
  if (!ReadValue(codec, record, settings[name], &where)) {
    // Puts the section in front, so the message names the full path. When the section itself has
    // the wrong shape, `where` is empty and the name stands alone.
    FailAt(name, &where);
    throw Error("the setting " + Quoted(where) + " has a wrong value");
  }
  // Comes after reading because it inspects the values now held in the record.
  if (codec.kind == Kind::Record) RefuseLooseSettings(RecordType(codec), record, settings[name], name);
}

}  // namespace engine
