#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/Fields.h"

namespace engine {

/// Reads JSON into a value. Members that are absent or null keep what they hold, and unknown ones are passed over.
/// On JSON of the wrong shape it stops, gives false and leaves the offending member's path in `where`.
bool ReadValue(const Codec& codec, void* value, const Json& json, std::string* where = nullptr);
/// Writes the plain fields, lists and records of a value; references and events are left out.
void WriteValue(const Codec& codec, const void* value, Json& json);
void WriteFields(const TypeInfo& type, const void* object, Json& json);

/// Sets a plain field, or a list of plain values divided by ";", from its text. Throws Error.
void ParseField(const FieldInfo& field, void* object, std::string_view text);

namespace detail {

bool ReadJsonText(const Codec& codec, void* value, std::string_view text);
std::string WriteJsonText(const Codec& codec, const void* value);

}  // namespace detail

/// A record, or a list of them, as compact JSON text with its members in the order described.
template <class T>
std::string ToJson(const T& record) {
  return detail::WriteJsonText(CodecOf<T>(), &record);
}

/// A new record from JSON text; nothing when the text is not JSON or has the wrong shape anywhere.
template <class T>
std::optional<T> FromJson(std::string_view text) {
  std::optional<T> record{std::in_place};
  if (!detail::ReadJsonText(CodecOf<T>(), &*record, text)) record.reset();
  return record;
}

namespace detail {

void ReadSettings(std::string_view section, const Codec& codec, void* record);

}  // namespace detail

/// One section of the settings as a record. Throws Error, naming the key, for a wrong value or an unknown key.
template <class T>
T ReadSettings(std::string_view section) {
  T record{};
  detail::ReadSettings(section, CodecOf<T>(), &record);
  return record;
}

}  // namespace engine
