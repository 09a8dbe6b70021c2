/*
 * Keeps the runtime's parsed tables by name, picks out the rows that hold data, and checks a text
 * before it is used as a table.
 */
#include "foundation/tables/CsvHelper.h"

#include "engine/core/Runtime.h"
#include "foundation/text/StringExtentions.h"

namespace DaxUtils::EasyCSV::CsvHelper {
namespace {

struct Registry {
  std::map<std::string, CsvTable, std::less<>> tableDict;
};

auto& Tables() { return engine::Single<Registry>().tableDict; }

}  // namespace

void Init(char separator) { CsvTable::Init(separator); }

CsvTable& Create(std::string_view csvName, std::string_view data, bool resolveColumnName, bool firstColumnIsID) {
  const std::string name{csvName};
  // A table of the same name is overwritten in place, so pointers from Get stay valid and see the
  // new content; Clear ends them.
  return Tables().insert_or_assign(name, CsvTable(name, data, resolveColumnName, firstColumnIsID)).first->second;
}

CsvTable* Get(std::string_view csvName) {
  const auto found = Tables().find(csvName);
  return found != Tables().end() ? &found->second : nullptr;
}

void Clear() { Tables().clear(); }

std::vector<int> TableRef::DataRows(int startRow) const {
  std::vector<int> rows;
  // A negative start counts as 0, and without a table the loop does not run.
  for (int row = std::max(startRow, 0); table && row < table->RowCount(); ++row) {
    if (!table->Read(row, 0).empty()) rows.push_back(row);
  }
  return rows;
}

bool IsCsvStringValid(const engine::TypeInfo& type, std::string_view csvData, std::string& errorReason) {
  // The writers end lines with "\r\n", so later pieces begin with "\n", but the first, the only
  // one searched for names, does not.
  const std::vector<std::string> lines = StringExtentions::Split(csvData, '\r');
  // Two header lines alone are too few: "id\r\nint" gives 2 pieces and fails, while
  // "id\r\nint\r\n7" gives 3 and passes.
  if (std::ssize(lines) <= kFirstDataRow) {
    errorReason = "数据数量不够";
    return false;
  }
  for (const engine::FieldInfo& field : type.fields) {
    if (IsWritable(field) && lines.front().find(field.name) == std::string::npos) {
      errorReason = "缺少字段" + field.name;
      return false;
    }
  }
  errorReason.clear();
  return true;
}

}  // namespace DaxUtils::EasyCSV::CsvHelper
