#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Fields.h"
#include "foundation/tables/CsvRecords.h"
#include "foundation/tables/CsvTable.h"

/// The runtime's tables by name, and their rows as records: each described field is filled from the column of its
/// name. A cell that does not convert is logged, and leaves its field as it was.
namespace DaxUtils::EasyCSV::CsvHelper {

/// Row 0 names the columns, and row 1 their types.
inline constexpr int kFirstDataRow = 2;

/// Sets the separator with which tables are parsed.
void Init(char separator);
/// Parses a table and registers it in place of any of that name.
CsvTable& Create(std::string_view csvName, std::string_view data, bool resolveColumnName = true,
                 bool firstColumnIsID = true);
/// Null when there is none.
CsvTable* Get(std::string_view csvName);
inline bool Contains(std::string_view csvName) { return Get(csvName) != nullptr; }
void Clear();

/// A table, given by itself or by its registered name. Where there is none, it counts as having no rows.
class TableRef {
 public:
  TableRef(const CsvTable* table) : table(table) {}
  TableRef(const CsvTable& table) : table(&table) {}
  template <std::convertible_to<std::string_view> Name>
  TableRef(const Name& csvName) : table(Get(csvName)) {}

  /// The rows from `startRow` on whose first cell is not empty.
  std::vector<int> DataRows(int startRow) const;

  const CsvTable* const table;
};

/// The record in one row; one of defaults when there is no such row.
template <class T>
T PaddingData(TableRef source, int row) {
  T record{};
  if (source.table) FillFromRow(*source.table, row, engine::TypeOf<T>(), &record);
  return record;
}

template <class T>
T PaddingData(TableRef source, std::string_view id) {
  return source.table ? PaddingData<T>(source, source.table->GetRowByID(id)) : T{};
}

/// One record for each row that has an id, in order.
template <class T>
std::vector<T> ConvertToList(TableRef source, int startRow = kFirstDataRow) {
  std::vector<T> records;
  for (const int row : source.DataRows(startRow)) records.push_back(PaddingData<T>(source, row));
  return records;
}

/// The same by id; of rows that share one, the last.
template <class T>
std::map<std::string, T> ConvertToDictionary(TableRef source, int startRow = kFirstDataRow) {
  std::map<std::string, T> records;
  for (const int row : source.DataRows(startRow)) records[source.table->Read(row, 0)] = PaddingData<T>(source, row);
  return records;
}

/// Fills one record from a table whose ids are field names and whose column "value" holds their values.
template <class T>
void ConvertToObject(TableRef source, T& record) {
  if (source.table) FillFromValueColumn(*source.table, engine::TypeOf<T>(), &record);
}

/// The line of field names and the line of their types, without the fields named in `filter`.
template <class T>
std::string ConvertToCsvStringLineFields(std::string_view split = ",", const FieldFilter& filter = {}) {
  return WriteHeader(engine::TypeOf<T>(), split, filter);
}

template <class T>
std::string ConvertToCsvStringLineValue(const T& record, std::string_view split = ",", const FieldFilter& filter = {}) {
  return WriteRow(engine::TypeOf<T>(), &record, split, filter);
}

/// The two header lines and a line for each record; "" for no records.
template <class T>
std::string ConvertToCsvString(const std::vector<T>& records, std::string_view split = ",",
                               const FieldFilter& filter = {}) {
  if (records.empty()) return {};
  std::string text = ConvertToCsvStringLineFields<T>(split, filter);
  for (const T& record : records) text.append("\r\n").append(ConvertToCsvStringLineValue(record, split, filter));
  return text;
}

/// Whether a text with the writers' line breaks has a data row, and a first line that names every field of the type.
bool IsCsvStringValid(const engine::TypeInfo& type, std::string_view csvData, std::string& errorReason);

}  // namespace DaxUtils::EasyCSV::CsvHelper
