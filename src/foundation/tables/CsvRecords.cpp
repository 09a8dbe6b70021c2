/*
 * Converts between the text cells of a CSV table and the fields of a reflected record. Reading
 * starts in one of the two fill functions, which fetch a cell per field and pass it through
 * TryConvert to ConvertFieldValue. That picks a reader by the field's codec, or falls back to
 * matching an enumerator. Writing runs the other way: the header and the row share WriteLine, so
 * their columns agree as long as both get the same type, separator and filter.
 */
#include "foundation/tables/CsvRecords.h"

#include <fmt/format.h>

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/reflect/Fields.h"
#include "foundation/tables/CsvTable.h"
#include "foundation/text/StringExtentions.h"

namespace DaxUtils::EasyCSV {
namespace {

using namespace engine;
using namespace StringExtentions;

constexpr char kListSeparator = ',';

// Gives nothing only for a number that does not parse. A flag cannot fail: whatever is not exactly
// "1" or "true", such as "True", is false.
template <class T>
std::optional<T> ParseCell(std::string_view text) {
  if constexpr (std::is_same_v<T, std::string>) {
    return std::string(text);
  } else if constexpr (std::is_same_v<T, bool>) {
    return text == "1" || text == "true";
  } else {
    return ParseNumber<T>(text);
  }
}

/// How the fields of one type are read from cells and written to them.
struct CellType {
  // Serves as the key: CellTypeOf compares this address with the codec of the field.
  const Codec* codec;
  /// In the row of types; empty for a type that the writers leave out.
  std::string_view name;
  void (*read)(void* value, std::string_view text);
  std::string (*write)(const void* value);
};

template <class T>
CellType Scalar(std::string_view name) {
  const auto read = [](void* value, std::string_view text) {
    std::optional<T> parsed = ParseCell<T>(text);
    if (!parsed) throw Error(fmt::format("\"{}\" is not a number that fits its field.", text));
    *static_cast<T*>(value) = std::move(*parsed);
  };
  const auto write = [](const void* value) { return fmt::format("{}", *static_cast<const T*>(value)); };
  return {&CodecOf<T>(), name, read, write};
}

template <class T>
CellType ListOf(std::string_view name) {
  // Unlike a single number, a bad piece does not throw but becomes a default value, so later
  // pieces keep their positions: "1,x,3" read as ints gives 1, 0, 3. An empty text would give one
  // default element, because Split returns one empty part.
  const auto read = [](void* value, std::string_view text) {
    auto& list = *static_cast<std::vector<T>*>(value);
    list.clear();
    for (const std::string& piece : Split(text, kListSeparator)) list.push_back(ParseCell<T>(piece).value_or(T{}));
  };
  const auto write = [](const void* value) {
    // The separator is a lone char without a terminating zero, so its length has to be given.
    return fmt::format("{}", fmt::join(*static_cast<const std::vector<T>*>(value), {&kListSeparator, 1}));
  };
  return {&CodecOf<std::vector<T>>(), name, read, write};
}

const CellType* CellTypeOf(const FieldInfo& field) {
  // The entries with an empty name can be read from cells, but IsWritable turns them down.
  static const CellType kTypes[] = {
      Scalar<int>("int"),       Scalar<std::int64_t>("long"),
      Scalar<float>("float"),   Scalar<std::string>("string"),
      ListOf<int>("int[]"),     ListOf<std::int64_t>("long[]"),
      ListOf<float>("float[]"), ListOf<std::string>("string[]"),
      Scalar<double>(""),       ListOf<double>(""),
      Scalar<bool>(""),
  };
  const CellType* found = std::ranges::find(kTypes, field.codec, &CellType::codec);
  return found != std::end(kTypes) ? found : nullptr;
}

/// The enumerator of that name in any case, else of that number; a text that is neither counts as the number 0.
std::optional<std::string> MatchEnumerator(const EnumNames& names, std::string_view text) {
  const std::string wantedName = ToLower(text);
  // A text that is no number asks for 0, so an unknown name ends at the enumerator 0 if there is
  // one. A number outside the scanned range finds nothing.
  const int wantedNumber = ParseNumber<int>(text).value_or(0);
  std::optional<std::string> byNumber;
  for (int value = EnumNames::kLowest; value < EnumNames::kLowest + EnumNames::kCount; ++value) {
    const std::string name = names.NameOf(value);
    if (ParseNumber<int>(name)) continue;  // a value without an enumerator
    if (ToLower(name) == wantedName) return name;
    // Only remembered, since a later enumerator may still match by name, and a name wins over a
    // number.
    if (value == wantedNumber) byNumber = name;
  }
  return byNumber;
}

/// What went wrong, if anything did. An empty cell leaves the field alone.
std::optional<std::string> TryConvert(const FieldInfo& field, void* record, std::string_view cell) {
  try {
    // A missing row or column also reads as "", so such a field keeps the value it had before.
    if (!cell.empty()) ConvertFieldValue(field, record, cell);
    return std::nullopt;
  } catch (const Error& error) {
    return error.what();
  }
}

template <class WriteItem>
std::string WriteLine(const TypeInfo& type, std::string_view split, const FieldFilter& filter, WriteItem writeItem) {
  std::vector<std::string> items;
  for (const FieldInfo& field : type.fields) {
    if (!IsWritable(field) || std::ranges::find(filter, field.name) != filter.end()) continue;
    // Escaped with the same separator that joins the items, so a list such as 1,2 is quoted in a
    // comma-separated line and stays one cell.
    items.push_back(CsvTable::Escape(writeItem(field), split));
  }
  return fmt::format("{}", fmt::join(items, split));
}

}  // namespace

void ConvertFieldValue(const FieldInfo& field, void* record, std::string_view valueStr) {
  if (const CellType* type = CellTypeOf(field)) return type->read(field.locate(record), valueStr);
  const auto* plain = dynamic_cast<const PlainCodec*>(field.codec);
  if (!plain || !plain->enumerators()) return;
  // Parse receives the enumerator's own spelling, not the cell's, which is why case does not
  // matter in the table. Without a match the field is left as it was.
  if (const auto name = MatchEnumerator(*plain->enumerators(), valueStr)) plain->Parse(field.locate(record), *name);
}

// Each field is converted on its own: a failure is logged and the following fields are still
// filled.
void FillFromRow(const CsvTable& table, int row, const TypeInfo& type, void* record) {
  for (const FieldInfo& field : type.fields) {
    if (const auto failure = TryConvert(field, record, table.Read(row, field.name))) {
      LogError(fmt::format("Csv padding data error! {} At {}, row:{}", *failure, table.Name(), row));
    }
  }
}

// Here the table stands upright: the field name is looked up as a row id and the text comes from
// the column named "value". The table must therefore have been built with both column names and
// ids switched on, or every lookup gives "".
void FillFromValueColumn(const CsvTable& table, const TypeInfo& type, void* record) {
  for (const FieldInfo& field : type.fields) {
    const std::string cell = table.Read(field.name, "value");
    if (const auto failure = TryConvert(field, record, cell)) {
      LogError(fmt::format("Filed Error:{} param:{}", field.name, cell));
      LogError(fmt::format("Csv padding data error! {}", *failure));
    }
  }
}

bool IsWritable(const FieldInfo& field) {
  const CellType* type = CellTypeOf(field);
  return type && !type->name.empty();
}

std::string WriteHeader(const TypeInfo& type, std::string_view split, const FieldFilter& filter) {
  // Two lines, names above types, with no break after the second: an int id and a text name give
  // "id,name", then "int,string". CellTypeOf cannot return null in the lambda, because WriteLine
  // calls it only for fields that pass IsWritable.
  return WriteLine(type, split, filter, [](const FieldInfo& field) { return field.name; }) + "\r\n" +
         WriteLine(type, split, filter, [](const FieldInfo& field) { return CellTypeOf(field)->name; });
}

std::string WriteRow(const TypeInfo& type, const void* record, std::string_view split, const FieldFilter& filter) {
  return WriteLine(type, split, filter,
                   [record](const FieldInfo& field) { return CellTypeOf(field)->write(field.Locate(record)); });
}

}  // namespace DaxUtils::EasyCSV
