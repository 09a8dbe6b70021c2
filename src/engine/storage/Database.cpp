#include "engine/storage/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <future>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The write-ahead log and its index lie beside the file, and belong to it.
constexpr const char* kFileSuffixes[] = {"-wal", "-shm", ""};
constexpr int kLogPagesPerCheckpoint = 1000;

[[noreturn]] void Throw(sqlite3* database, int result) {
  throw DatabaseError(sqlite3_errmsg(database), result == SQLITE_CORRUPT || result == SQLITE_NOTADB);
}

/// Gives the file the first name of the form "NAME.damaged-N" that is free.
fs::path SetAside(const fs::path& file) {
  std::error_code error;
  std::string aside;
  for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  }
  for (const char* suffix : kFileSuffixes) fs::rename(file.string() + suffix, aside + suffix, error);
  if (error) throw DatabaseError("it is damaged and cannot be set aside: " + error.message(), true);
  return aside;
}

/// Moves the log into the file. This is the step that waits for the disk. Should it fail, the log just stays.
void Checkpoint(const std::string& file) {
  sqlite3* database = nullptr;
  if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_exec(database, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr);
  }
  sqlite3_close(database);
}

std::string ImmutableUri(const fs::path& file) {
  std::string uri = "file:";
  for (const unsigned char byte : file.string()) uri += fmt::format("%{:02X}", byte);
  return uri + "?immutable=1";
}

}  // namespace

void Statement::Finalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Statement::Statement(sqlite3* database, std::string_view sql) {
  sqlite3_stmt* statement = nullptr;
  const int result = sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
  if (result != SQLITE_OK) Throw(database, result);
  handle.reset(statement);
}

void Statement::Check(int result) const {
  if (result != SQLITE_OK) Throw(sqlite3_db_handle(handle.get()), result);
}

void Statement::Bind(int index, std::monostate) { Check(sqlite3_bind_null(handle.get(), index)); }
void Statement::Bind(int index, std::int64_t value) { Check(sqlite3_bind_int64(handle.get(), index, value)); }
void Statement::Bind(int index, double value) { Check(sqlite3_bind_double(handle.get(), index, value)); }

void Statement::Bind(int index, std::string_view value) {
  const char* text = value.empty() ? "" : value.data();  // a null pointer would bind NULL
  Check(sqlite3_bind_text64(handle.get(), index, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

bool Statement::Step() {
  const int result = sqlite3_step(handle.get());
  if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result);
  return result == SQLITE_ROW;
}

std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(handle.get(), column); }
double Statement::Real(int column) const { return sqlite3_column_double(handle.get(), column); }

std::string Statement::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle.get(), column));
  return text ? std::string(text, sqlite3_column_bytes(handle.get(), column)) : std::string();
}

SqlValue Statement::Value(int column) const {
  switch (sqlite3_column_type(handle.get(), column)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return Int(column);
    case SQLITE_FLOAT: return Real(column);
    default: return Text(column);
  }
}

struct Database::Connection {
  ~Connection() {
    if (checkpoint.valid()) checkpoint.wait();
    sqlite3_close_v2(handle);
  }

  /// Takes the place of SQLite's own checkpoint, which would hold up the commit.
  static int AfterCommit(void* self, sqlite3* handle, const char* name, int logPages) {
    auto& checkpoint = static_cast<Connection*>(self)->checkpoint;
    const bool isBusy = checkpoint.valid() && checkpoint.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    if (logPages >= kLogPagesPerCheckpoint && !isBusy) {
      checkpoint = std::async(std::launch::async, Checkpoint, std::string(sqlite3_db_filename(handle, name)));
    }
    return SQLITE_OK;
  }

  sqlite3* handle = nullptr;
  std::future<void> checkpoint;
};

Database::Database(const std::string& name, int flags) : connection(std::make_unique<Connection>()) {
  const int result = sqlite3_open_v2(name.c_str(), &connection->handle, flags, nullptr);
  if (result != SQLITE_OK) Throw(handle(), result);
}

Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
Database::~Database() = default;

Database Database::Open(const fs::path& file, const std::string& schema) {
  const auto open = [&] {
    Database database(fs::absolute(file), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // Until the file is known to be sound, closing it must not write to it.
    sqlite3_db_config(database.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database.CheckIntegrity();
    sqlite3_db_config(database.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    database.Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;" + schema);
    sqlite3_wal_hook(database.handle(), Connection::AfterCommit, database.connection.get());
    return database;
  };
  try {
    return open();
  } catch (const DatabaseError& error) {
    if (!error.isDamage) throw;
    LogNotice(fmt::format("{} is damaged ({}). It is kept as {}, and a new one is begun.", file.string(), error.what(),
                          SetAside(file).filename().string()));
    return open();
  }
}

Database Database::OpenReadOnly(const fs::path& file) {
  // Without a log, SQLite would want to make one unless it is told that the file cannot change.
  std::error_code error;
  const bool hasLog = fs::exists(file.string() + "-wal", error) && fs::exists(file.string() + "-shm", error);
  return {hasLog ? fs::absolute(file).string() : ImmutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI};
}

Database Database::InMemory(const std::string& schema) {
  Database database(":memory:", SQLITE_OPEN_READWRITE);
  database.Execute(schema);
  return database;
}

void Database::CheckIntegrity() {
  Statement check = Query("PRAGMA quick_check(1)");
  if (!check.Step() || check.Text(0) != "ok") throw DatabaseError("its pages do not fit together", true);
}

void Database::Execute(const std::string& script) {
  const int result = sqlite3_exec(handle(), script.c_str(), nullptr, nullptr, nullptr);
  if (result != SQLITE_OK) Throw(handle(), result);
}

sqlite3* Database::handle() const { return connection->handle; }
int Database::changedRows() const { return sqlite3_changes(handle()); }
std::int64_t Database::lastRowId() const { return sqlite3_last_insert_rowid(handle()); }

Transaction::Transaction(Database& database)
    : database(database), isOutermost(sqlite3_get_autocommit(database.handle()) != 0) {
  database.Execute(isOutermost ? "BEGIN IMMEDIATE" : "SAVEPOINT nested");
}

Transaction::~Transaction() {
  if (isCommitted) return;
  // This fails only when SQLite has already rolled back, as it does on a full disk.
  const char* undo = isOutermost ? "ROLLBACK" : "ROLLBACK TO nested; RELEASE nested";
  sqlite3_exec(database.handle(), undo, nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
  database.Execute(isOutermost ? "COMMIT" : "RELEASE nested");
  isCommitted = true;
}

}  // namespace engine
