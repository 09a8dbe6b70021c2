#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// What a cell of a table holds; `std::monostate` is NULL.
using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;

/// Thrown by every database operation that fails.
class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(const std::string& what, bool isDamage) : std::runtime_error(what), isDamage(isDamage) {}

  /// The file itself is broken, so trying again will not help.
  bool isDamage;
};

/// One SQL statement with its parameters bound, and a cursor over its rows. It must not outlive its database.
class Statement {
 public:
  /// Moves to the next row; false when there is none.
  bool Step();

  /// The cells of the current row, counted from 0.
  std::int64_t Int(int column) const;
  double Real(int column) const;
  std::string Text(int column) const;
  SqlValue Value(int column) const;
  int columnCount() const;

 private:
  friend class Database;

  struct Finalizer {
    void operator()(sqlite3_stmt* statement) const;
  };

  Statement(sqlite3* database, std::string_view sql);
  void Bind(int index, std::monostate);
  void Bind(int index, std::int64_t value);
  void Bind(int index, double value);
  void Bind(int index, std::string_view value);
  void Bind(int index, std::integral auto value) { Bind(index, static_cast<std::int64_t>(value)); }
  void Check(int result) const;

  std::unique_ptr<sqlite3_stmt, Finalizer> handle;
};

/// A connection to a small SQLite file. What a commit wrote survives a kill, and a commit does not wait for the disk.
/// Each commit is numbered, and followed by a `SpareCopy` of the whole file.
class Database {
 public:
  /// Opens or creates `file` and runs `schema` on it. A damaged file is kept under another name, which is logged, and
  /// the spare copy takes its place; without one, a new file does. A file that cannot be written is refused before
  /// anything is made beside it, and so is one whose log or index is not a regular file. No other connection may have
  /// the file open, since a log or an index that an earlier one left read-only is mended.
  static Database Open(const std::filesystem::path& file, const std::string& schema);
  /// Opens what was last committed to a file that cannot be written: the file or its spare copy, whichever is ahead,
  /// and the copy when the file cannot be read.
  static Database OpenReadOnly(const std::filesystem::path& file);
  /// Whether there is a file, readable or not, that may hold something.
  static bool Exists(const std::filesystem::path& file);
  /// A database that ends with this object.
  static Database InMemory(const std::string& schema);

  Database(Database&&) noexcept;
  Database& operator=(Database&&) noexcept;
  ~Database();

  /// Runs any number of statements that take no parameters.
  void Execute(const std::string& script);

  /// Prepares one statement and binds a value to each "?"; `Step` then gives its rows.
  template <class... Values>
  [[nodiscard]] Statement Query(std::string_view sql, const Values&... values) {
    Statement statement(handle(), sql);
    [[maybe_unused]] int index = 0;
    (statement.Bind(++index, values), ...);
    return statement;
  }

  /// Runs one statement with a value for each "?", and tells how many rows it changed.
  template <class... Values>
  int Run(std::string_view sql, const Values&... values) {
    return Apply(Query(sql, values...));
  }

  /// The row id that the latest INSERT gave.
  std::int64_t lastRowId() const;
  /// Whether the spare copy lacks the latest commit, as it could not be written. The next commit writes it again.
  bool isSpareCopyBehind() const;
  /// Writes the spare copy again, and tells whether that could be done: whether a commit now is safe from damage to the
  /// file.
  bool RewriteSpareCopy();
  /// Whether `Open` found the file damaged and no spare copy that it could read, and began a new one in its place: what
  /// the two held is lost to the game.
  bool isBegunAfresh() const;

 private:
  friend class Transaction;
  struct Connection;

  Database(const std::string& name, int flags);
  sqlite3* handle() const;
  int Apply(Statement statement);
  /// Outside any transaction of its own, unlike `Execute`.
  void Command(const std::string& script);
  void CommitOutermost();
  int commitNumber();
  bool PagesFitTogether();
  std::string Pages() const;
  static Database FromPages(std::string_view pages);
  /// Throws a DatabaseError that is damage, unless the file is sound and holds all that its spare copy does.
  void CheckIntegrity(const std::optional<std::string>& sparePages);

  std::unique_ptr<Connection> connection;
};

/// Makes the changes of a scope all or nothing: they are undone unless `Commit` is reached. Transactions nest.
class Transaction {
 public:
  explicit Transaction(Database& database);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  void Commit();

 private:
  Database& database;
  bool isOutermost;
  bool isCommitted = false;
};

}  // namespace engine
