/*
 * Parses CSV text into rows of cells and keeps two indexes beside them, from row id and from
 * column name to a number. Access by id or name resolves to numbers first and ends in the overload
 * that takes a row and a column, where a failed lookup of -1 is ignored or reads as "". Edits that
 * can move rows or change column 0 rebuild the id index. The name index is filled once by the
 * constructor, and afterwards only RemoveColumn adjusts it.
 */
#include "foundation/tables/CsvTable.h"

#include <algorithm>
#include <utility>

#include "engine/core/Runtime.h"

namespace DaxUtils::EasyCSV {
namespace {

using LineBreak = CsvTable::LineBreak;

// One instance is shared by all tables through engine::Single, so a change reaches existing tables
// the next time they parse text.
struct ParseSettings {
  char separator = CsvTable::DEFAULT_SEPARATOR;
};

LineBreak LineBreakOf(std::string_view text) {
  // CRLF has to be tried first, because a text that holds it also holds a CR and an LF.
  for (const LineBreak kind : {LineBreak::CRLF, LineBreak::CR, LineBreak::LF}) {
    if (text.find(CsvTable::GetLinkBreak(kind)) != std::string_view::npos) return kind;
  }
  return LineBreak::None;
}

/// Takes one cell off the front of the text, up to the separator or line break that ends it.
std::string TakeCell(std::string_view& text, char separator) {
  std::string cell;
  // An odd count of quotes means the position is inside quotes, where separators and line breaks
  // are plain text. The character that ends the cell is left in the text for TakeRow to inspect.
  for (int quotes = 0; !text.empty(); text.remove_prefix(1)) {
    const char c = text.front();
    const bool isQuoted = quotes % 2 == 1;
    if (c == CsvTable::ESCAPE_CHAR) {
      // A quote that reopens a closed section is the second of a doubled pair and stands for one
      // quote: "a""b" is read as a"b.
      if (quotes > 0 && !isQuoted) cell += c;
      ++quotes;
    } else if (!isQuoted && (c == separator || c == '\r' || c == '\n')) {
      break;
    } else {
      cell += c;
    }
  }
  return cell;
}

/// Takes one row off the front of the text, and its line break.
CsvTable::Row TakeRow(std::string_view& text, char separator) {
  // A row has at least one cell, so a blank line becomes a row with one empty cell, and "a,"
  // becomes two cells.
  CsvTable::Row row{TakeCell(text, separator)};
  while (text.starts_with(separator)) {
    text.remove_prefix(1);
    row.push_back(TakeCell(text, separator));
  }
  // Both checks run in this order so that CR, LF and CRLF each count as one break.
  if (text.starts_with('\r')) text.remove_prefix(1);
  if (text.starts_with('\n')) text.remove_prefix(1);
  return row;
}

}  // namespace

void CsvTable::Init(char separator) { engine::Single<ParseSettings>().separator = separator; }

std::string_view CsvTable::GetLinkBreak(LineBreak kind) {
  return kind == LineBreak::LF ? "\n" : kind == LineBreak::CR ? "\r" : "\r\n";
}

std::string CsvTable::Escape(std::string_view text, std::string_view separator) {
  constexpr auto kAbsent = std::string_view::npos;
  if (text.find(separator) == kAbsent && text.find_first_of("\"\r\n") == kAbsent) return std::string(text);
  std::string cell{ESCAPE_CHAR};
  // Quotes inside are doubled, the form that TakeCell undoes.
  for (const char c : text) cell.append(c == ESCAPE_CHAR ? 2 : 1, c);
  return cell + ESCAPE_CHAR;
}

CsvTable::CsvTable(std::string name, std::string_view text, bool resolveColumnName, bool firstColumnIsID)
    : mName(std::move(name)), firstColumnIsID(firstColumnIsID) {
  Append(text);
  // Runs after Append, which fills row 0. Empty names are skipped, and of columns that share a
  // name the last one wins. The header stays in the table as row 0.
  for (int column = 0; resolveColumnName && HasCell(0, column); ++column) {
    if (!rows[0][column].empty()) columnNameDict[rows[0][column]] = column;
  }
}

int CsvTable::GetRowByID(std::string_view id) const {
  const auto found = rowIdDict.find(id);
  // The index is filled whether or not the table has ids; the flag is what closes it to lookups.
  return firstColumnIsID && found != rowIdDict.end() ? found->second : -1;
}

int CsvTable::GetColumnByColumnName(std::string_view columnName) const {
  const auto found = columnNameDict.find(columnName);
  return found != columnNameDict.end() ? found->second : -1;
}

std::string CsvTable::Read(int row, int column) const { return HasCell(row, column) ? rows[row][column] : ""; }

std::string CsvTable::Read(int row, std::string_view columnName) const {
  return Read(row, GetColumnByColumnName(columnName));
}

std::string CsvTable::Read(std::string_view id, int column) const { return Read(GetRowByID(id), column); }

std::string CsvTable::Read(std::string_view id, std::string_view columnName) const {
  return Read(GetRowByID(id), columnName);
}

CsvTableCoords CsvTable::FindValue(std::string_view value, CsvTableCoords start) const {
  for (int row = std::max(start.row, 0); row < RowCount(); ++row) {
    // The start column counts only in the start row. The start cell itself is examined too, so to
    // go on after a hit at 2, 3 the caller passes 2, 4.
    for (int column = row == start.row ? std::max(start.column, 0) : 0; HasCell(row, column); ++column) {
      if (rows[row][column] == value) return {row, column};
    }
  }
  return {-1, -1};
}

void CsvTable::Write(int row, int column, std::string_view value) {
  // Clearing an existing cell is allowed, but an empty value does not make the table grow.
  if (row < 0 || column < 0 || (value.empty() && !HasCell(row, column))) return;
  std::string cell{value};  // before the table grows, in case the value is one of its cells
  // The sum is made in std::size_t, since adding 1 to the largest int would overflow. Rows skipped
  // over are created without cells.
  if (row >= RowCount()) rows.resize(std::size_t{1} + row);
  if (!HasCell(row, column)) rows[row].resize(std::size_t{1} + column);
  rows[row][column] = std::move(cell);
  if (column == 0) IndexRows();
}

void CsvTable::Write(int row, std::string_view columnName, std::string_view value) {
  Write(row, GetColumnByColumnName(columnName), value);
}

void CsvTable::Write(std::string_view id, int column, std::string_view value) { Write(GetRowByID(id), column, value); }

void CsvTable::Write(std::string_view id, std::string_view columnName, std::string_view value) {
  Write(GetRowByID(id), columnName, value);
}

void CsvTable::InsertData(int row, std::string_view data) {
  std::vector<Row> added = GetDataList(data);
  // A row number outside the table is clamped, so a negative one inserts at the front and a large
  // one at the end.
  rows.insert(rows.begin() + std::clamp(row, 0, RowCount()), std::make_move_iterator(added.begin()),
              std::make_move_iterator(added.end()));
  IndexRows();
}

void CsvTable::RemoveValue(int row, int column) {
  if (!HasCell(row, column)) return;
  rows[row].erase(rows[row].begin() + column);
  // The neighbour has moved into column 0 and is now the row's id.
  if (column == 0) IndexRows();
}

void CsvTable::RemoveValue(int row, std::string_view columnName) {
  RemoveValue(row, GetColumnByColumnName(columnName));
}

void CsvTable::RemoveRow(int row) {
  if (row < 0 || row >= RowCount()) return;
  rows.erase(rows.begin() + row);
  IndexRows();
}

void CsvTable::RemoveColumn(int column) {
  if (column < 0) return;
  for (Row& row : rows) {
    if (column < std::ssize(row)) row.erase(row.begin() + column);
  }
  // The removed name must go before the others shift. With column 1 removed, the name at 2 becomes
  // 1 and would otherwise be erased as well.
  std::erase_if(columnNameDict, [column](const auto& named) { return named.second == column; });
  for (auto& [name, index] : columnNameDict) {
    if (index > column) --index;
  }
  IndexRows();
}

void CsvTable::RemoveColumn(std::string_view columnName) { RemoveColumn(GetColumnByColumnName(columnName)); }

std::string CsvTable::GetData(LineBreak lineBreak, char separator) const {
  int width = 0;
  for (const Row& row : rows) width = std::max(width, static_cast<int>(row.size()));
  std::string text;
  for (int row = 0; row < RowCount(); ++row) {
    for (int column = 0; column < width; ++column) {
      if (column > 0) text += separator;
      // Read gives "" for cells that a short row lacks, which pads it to the full width.
      text += Escape(Read(row, column), {&separator, 1});
    }
    text += GetLinkBreak(lineBreak == LineBreak::None ? mLineBreak : lineBreak);
  }
  return text;
}

std::vector<CsvTable::Row> CsvTable::GetDataList(std::string_view data) {
  // The first text that contains a line break settles the table's own; later texts do not change
  // it.
  if (mLineBreak == LineBreak::None) mLineBreak = LineBreakOf(data);
  const char separator = engine::Single<ParseSettings>().separator;
  std::vector<Row> parsed;
  while (!data.empty()) parsed.push_back(TakeRow(data, separator));
  return parsed;
}

bool CsvTable::HasCell(int row, int column) const {
  return row >= 0 && row < RowCount() && column >= 0 && column < std::ssize(rows[row]);
}

void CsvTable::IndexRows() {
  rowIdDict.clear();
  for (int row = 0; row < RowCount(); ++row) {
    // Later rows overwrite earlier ones with the same id. A header cell in column 0 is indexed
    // like any other.
    if (HasCell(row, 0) && !rows[row][0].empty()) rowIdDict[rows[row][0]] = row;
  }
}

}  // namespace DaxUtils::EasyCSV
