#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/TypeInfo.h"

// Between cells and the fields of a record whose type is known by its field table. CsvHelper is the typed face of it.
namespace DaxUtils::EasyCSV {

class CsvTable;

/// The names of fields to leave out.
using FieldFilter = std::vector<std::string>;

/// Sets one field from one cell: a number, text, flag, enumerator, or a list of numbers or texts divided by commas.
/// A field of another type keeps its value. Throws engine::Error for a number that is none.
void ConvertFieldValue(const engine::FieldInfo& field, void* record, std::string_view valueStr);

void FillFromRow(const CsvTable& table, int row, const engine::TypeInfo& type, void* record);
void FillFromValueColumn(const CsvTable& table, const engine::TypeInfo& type, void* record);

/// Whether the writers take the field: an int, long, float or text, or a list of one of these.
bool IsWritable(const engine::FieldInfo& field);
std::string WriteHeader(const engine::TypeInfo& type, std::string_view split, const FieldFilter& filter);
std::string WriteRow(const engine::TypeInfo& type, const void* record, std::string_view split,
                     const FieldFilter& filter);

}  // namespace DaxUtils::EasyCSV
