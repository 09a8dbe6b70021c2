#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace DaxUtils::EasyCSV {

/// The place of a cell; -1, -1 for none.
struct CsvTableCoords {
  int row = 0;
  int column = 0;

  void Set(int newRow, int newColumn) { *this = {newRow, newColumn}; }
  bool operator==(const CsvTableCoords&) const = default;
};

/// A CSV text as rows of text cells. Row 0 may name the columns, and column 0 may hold each row's id.
///
/// Nothing here fails aloud: a cell that does not exist reads as "", a lookup gives -1 and an edit does nothing.
class CsvTable {
 public:
  enum class LineBreak { None, CRLF, LF, CR };
  using Row = std::vector<std::string>;

  static constexpr char DEFAULT_SEPARATOR = ',';
  static constexpr char ESCAPE_CHAR = '"';

  /// Sets the separator with which every table is parsed from now on.
  static void Init(char separator);
  static std::string_view GetLinkBreak(LineBreak kind);
  /// The text as a cell: in quotes when it holds the separator, a quote or a line break.
  static std::string Escape(std::string_view text, std::string_view separator);

  CsvTable(std::string name, std::string_view text, bool resolveColumnName, bool firstColumnIsID);

  const std::string& Name() const { return mName; }
  /// All rows, the header rows included.
  const std::vector<Row>& RawDataList() const { return rows; }
  int RowCount() const { return static_cast<int>(rows.size()); }

  /// Of rows that share an id, the last.
  int GetRowByID(std::string_view id) const;
  int GetColumnByColumnName(std::string_view columnName) const;

  std::string Read(int row, int column) const;
  std::string Read(int row, std::string_view columnName) const;
  std::string Read(std::string_view id, int column) const;
  std::string Read(std::string_view id, std::string_view columnName) const;
  /// The first cell with exactly this text, reading on from `start`.
  CsvTableCoords FindValue(std::string_view value, CsvTableCoords start = {}) const;

  /// The table grows to hold a value that is not empty.
  void Write(int row, int column, std::string_view value);
  void Write(int row, std::string_view columnName, std::string_view value);
  void Write(std::string_view id, int column, std::string_view value);
  void Write(std::string_view id, std::string_view columnName, std::string_view value);
  /// These two parse CSV text and add its rows.
  void Append(std::string_view data) { InsertData(RowCount(), data); }
  void InsertData(int row, std::string_view data);

  /// The later cells of the row move left.
  void RemoveValue(int row, int column);
  void RemoveValue(int row, std::string_view columnName);
  void RemoveRow(int row);
  void RemoveColumn(int column);
  void RemoveColumn(std::string_view columnName);

  /// The table as CSV text, every row as wide as the widest. `None` is the line break that it was read with.
  std::string GetData(LineBreak lineBreak = LineBreak::None, char separator = DEFAULT_SEPARATOR) const;
  /// The rows of a CSV text, which are not added to the table.
  std::vector<Row> GetDataList(std::string_view data);

 private:
  using Index = std::map<std::string, int, std::less<>>;

  bool HasCell(int row, int column) const;
  void IndexRows();

  std::string mName;
  std::vector<Row> rows;
  LineBreak mLineBreak = LineBreak::None;
  Index columnNameDict;
  Index rowIdDict;
  bool firstColumnIsID;
};

}  // namespace DaxUtils::EasyCSV
