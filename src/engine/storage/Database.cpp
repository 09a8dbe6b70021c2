#include "engine/storage/Database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <future>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/SpareCopy.h"
#include "engine/storage/StoreFiles.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kLogPagesPerCheckpoint = 1000;
/// Two bytes of a file's header, which are 2 when it has a log and 1 when it has none.
constexpr int kLogModeOffset = 18;

[[noreturn]] void Throw(sqlite3* database, int result) {
  throw DatabaseError(sqlite3_errmsg(database), result == SQLITE_CORRUPT || result == SQLITE_NOTADB);
}

/// Whether what lies at `path` is a regular file, or nothing. A pipe or a device would hold up whoever opens or reads
/// it, for as long as nobody is at its other end.
bool IsRegularOrAbsent(const fs::path& path) {
  struct stat facts {};
  return stat(path.c_str(), &facts) != 0 || S_ISREG(facts.st_mode);
}

void RefuseUnlessRegular(const fs::path& path) {
  if (!IsRegularOrAbsent(path)) throw DatabaseError(path.filename().string() + " is not a regular file", false);
}

/// Gives the file the first name of the form "NAME.damaged-N" that is free, and its log and index the names that go
/// with it. A link is set aside as it is: its target's log and index stay beside the target, where SQLite finds them
/// through it.
fs::path SetAside(const StoreFiles& files) {
  std::error_code error;
  fs::path aside;
  for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) aside = files.Aside(number);
  const StoreFiles setAside(aside);
  if (!fs::is_symlink(files.store, error)) {
    fs::rename(files.log, setAside.log, error);
    fs::rename(files.index, setAside.index, error);
  }
  fs::rename(files.store, aside, error);
  if (error) throw DatabaseError("it is damaged and cannot be set aside: " + error.message(), true);
  return aside;
}

/// Sets the file aside and puts `pages`, if any, in its place. On a full disk it throws and leaves the file alone.
fs::path Replace(const StoreFiles& files, const std::optional<std::string>& pages) {
  if (!pages) return SetAside(files);
  RefuseUnlessRegular(files.draft);
  if (!(std::ofstream(files.draft, std::ios::binary) << *pages << std::flush)) {
    throw DatabaseError("it is damaged, and its spare copy cannot be put in its place", true);
  }
  const fs::path aside = SetAside(files);
  std::error_code error;
  fs::rename(files.draft, files.store, error);
  if (error) throw DatabaseError(error.message(), true);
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

/// Whether this process may write to the regular file that is there.
bool IsWritable(const fs::path& file) {
  // Without blocking, which opening a pipe would do until somebody reads it.
  const int descriptor = open(file.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return false;
  struct stat facts {};
  const bool isRegular = fstat(descriptor, &facts) == 0 && S_ISREG(facts.st_mode);
  close(descriptor);
  return isRegular;
}

/// Gives back the right to write to the log and its index, which SQLite made with the file's mode while the file could
/// not be written. A connection that finds either read-only cannot write, even to a file that can be written again.
void MendSideFiles(const StoreFiles& files) {
  if (!IsWritable(files.store)) return;
  std::error_code error;
  const fs::perms mode = fs::status(files.store, error).permissions();
  // The spare copy is written in place at each commit; a player who gives the file back its rights knows nothing of it.
  if (fs::is_regular_file(files.spare, error) && !IsWritable(files.spare)) fs::permissions(files.spare, mode, error);
  // The log holds commits, so it is kept, and with it what it holds.
  if (fs::exists(files.log, error) && !IsWritable(files.log)) {
    fs::permissions(files.log, mode, error);
    if (error || !IsWritable(files.log)) return;
  }
  // The index only maps the log, and SQLite draws it anew for the first connection.
  if (fs::exists(files.index, error) && !IsWritable(files.index)) fs::remove(files.index, error);
}

std::string UriOf(const fs::path& file, std::string_view query) {
  std::string uri = "file:";
  for (const unsigned char byte : file.string()) uri += fmt::format("%{:02X}", byte);
  return fmt::format("{}?{}", uri, query);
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
int Statement::columnCount() const { return sqlite3_column_count(handle.get()); }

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
  std::optional<SpareCopy> spare;
  bool isSpareBehind = false;
  bool isBegunAfresh = false;
};

Database::Database(const std::string& name, int flags) : connection(std::make_unique<Connection>()) {
  const int result = sqlite3_open_v2(name.c_str(), &connection->handle, flags, nullptr);
  if (result != SQLITE_OK) Throw(handle(), result);
}

Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
Database::~Database() = default;

Database Database::Open(const fs::path& file, const std::string& schema) {
  const StoreFiles files(file);
  // A spare copy that is not a file is one that cannot be written, which the first commit tells.
  for (const fs::path& path : {files.store, files.log, files.index}) RefuseUnlessRegular(path);
  const SpareCopy spare{file};
  const std::optional<std::string> sparePages = spare.Read();
  MendSideFiles(files);
  const auto open = [&] {
    Database database(fs::absolute(file), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // SQLite would read it read-only instead, and make the log and its index as unwritable as the file.
    if (sqlite3_db_readonly(database.handle(), "main")) throw DatabaseError(sqlite3_errstr(SQLITE_READONLY), false);
    // Until the file is known to be sound, closing it must not write to it.
    sqlite3_db_config(database.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database.CheckIntegrity(sparePages);
    sqlite3_db_config(database.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    database.Command("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    sqlite3_wal_hook(database.handle(), Connection::AfterCommit, database.connection.get());
    database.connection->spare = spare;
    database.Execute(schema);
    return database;
  };
  try {
    return open();
  } catch (const DatabaseError& error) {
    if (!error.isDamage) throw;
    const bool hadCopy = Exists(files.spare);
    LogNotice(fmt::format("{} is damaged ({}). It is kept as {}, and {}.", Escaped(file.string()), error.what(),
                          Replace(files, sparePages).filename().string(),
                          sparePages ? "its spare copy takes its place"
                          : hadCopy  ? "as its spare copy is damaged too, a new one is begun: what they held is lost"
                                     : "a new one is begun"));
    Database begun = open();
    begun.connection->isBegunAfresh = !sparePages;
    return begun;
  }
}

Database Database::OpenReadOnly(const fs::path& file) {
  const StoreFiles files(file);
  std::optional<Database> copy;
  if (const std::optional<std::string> pages = SpareCopy(file).Read()) copy = FromPages(*pages);
  try {
    for (const fs::path& path : {files.store, files.log, files.index}) RefuseUnlessRegular(path);
    // Without a log, SQLite would want to make one unless it is told that the file cannot change. An empty one, as a
    // try to open it on a full disk leaves, holds nothing, and reading it would take room.
    std::error_code error;
    const bool hasLog = fs::file_size(files.log, error) > 0 && !error && fs::exists(files.index, error);
    Database database(UriOf(fs::absolute(file), hasLog ? "readonly_shm=1" : "immutable=1"),
                      SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    // A kill between a commit and its copy leaves the file ahead, and so does a copy that could not be written.
    if (!copy || (database.PagesFitTogether() && database.commitNumber() > copy->commitNumber())) return database;
  } catch (const DatabaseError&) {
    // Even reading a log may take room on the disk, which the copy does not.
    if (!copy) throw;
  }
  return std::move(*copy);
}

bool Database::Exists(const fs::path& file) {
  std::error_code error;
  return !fs::is_empty(file, error) && error != std::errc::no_such_file_or_directory;
}

Database Database::InMemory(const std::string& schema) {
  Database database(":memory:", SQLITE_OPEN_READWRITE);
  database.Execute(schema);
  return database;
}

Database Database::FromPages(std::string_view pages) {
  Database database(":memory:", SQLITE_OPEN_READWRITE);
  auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(pages.size()));
  if (!bytes) throw std::bad_alloc();
  std::ranges::copy(pages, bytes);
  std::fill_n(bytes + kLogModeOffset, 2, 1);  // memory has no log
  const int result = sqlite3_deserialize(database.handle(), "main", bytes, std::ssize(pages), std::ssize(pages),
                                         SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
  if (result != SQLITE_OK) Throw(database.handle(), result);
  return database;
}

std::string Database::Pages() const {
  sqlite3_int64 size = 0;
  const std::unique_ptr<void, decltype(&sqlite3_free)> bytes{sqlite3_serialize(handle(), "main", &size, 0),
                                                             sqlite3_free};
  return bytes ? std::string(static_cast<const char*>(bytes.get()), size) : std::string();
}

int Database::commitNumber() {
  Statement number = Query("PRAGMA user_version");
  number.Step();
  return static_cast<int>(number.Int(0));
}

bool Database::PagesFitTogether() {
  Statement check = Query("PRAGMA quick_check(1)");
  return check.Step() && check.Text(0) == "ok";
}

void Database::CheckIntegrity(const std::optional<std::string>& sparePages) {
  try {
    if (!PagesFitTogether()) throw DatabaseError("its pages do not fit together", true);
  } catch (DatabaseError& error) {
    error.isDamage |= sqlite3_errcode(handle()) == SQLITE_ERROR;  // a header that names an unknown format
    throw;
  }
  // A kill between a commit and its copy leaves the file ahead.
  if (!sparePages || commitNumber() > FromPages(*sparePages).commitNumber()) return;
  if (Pages() != *sparePages) throw DatabaseError("it is not as it was last saved", true);
}

void Database::CommitOutermost() {
  Command(fmt::format("PRAGMA user_version = {}; COMMIT", std::int64_t{commitNumber()} + 1));
  if (connection->spare) connection->isSpareBehind = !connection->spare->Write(Pages());
}

int Database::Apply(Statement statement) {
  Transaction transaction(*this);
  while (statement.Step()) continue;
  const int changedRows = sqlite3_changes(handle());
  transaction.Commit();
  return changedRows;
}

void Database::Execute(const std::string& script) {
  Transaction transaction(*this);
  Command(script);
  transaction.Commit();
}

void Database::Command(const std::string& script) {
  const int result = sqlite3_exec(handle(), script.c_str(), nullptr, nullptr, nullptr);
  if (result != SQLITE_OK) Throw(handle(), result);
}

sqlite3* Database::handle() const { return connection->handle; }
std::int64_t Database::lastRowId() const { return sqlite3_last_insert_rowid(handle()); }
bool Database::isSpareCopyBehind() const { return connection->isSpareBehind; }
bool Database::isBegunAfresh() const { return connection->isBegunAfresh; }

bool Database::RewriteSpareCopy() {
  if (connection->spare) connection->isSpareBehind = !connection->spare->Write(Pages());
  return !connection->isSpareBehind;
}

Transaction::Transaction(Database& database)
    : database(database), isOutermost(sqlite3_get_autocommit(database.handle()) != 0) {
  database.Command(isOutermost ? "BEGIN IMMEDIATE" : "SAVEPOINT nested");
}

Transaction::~Transaction() {
  if (isCommitted) return;
  // This fails only when SQLite has already rolled back, as it does on a full disk.
  const char* undo = isOutermost ? "ROLLBACK" : "ROLLBACK TO nested; RELEASE nested";
  sqlite3_exec(database.handle(), undo, nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
  isOutermost ? database.CommitOutermost() : database.Command("RELEASE nested");
  isCommitted = true;
}

}  // namespace engine
