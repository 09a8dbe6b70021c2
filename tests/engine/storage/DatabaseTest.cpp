/*
 * Checks the SQLite wrapper: bound values, nested transactions, the write-ahead log, and files
 * whose rights change. The first tests work in memory, the others on a file in a temporary folder.
 * There, opening, closing and changing modes must come in the order written, since each step sets
 * up what the next one finds.
 */
#include "engine/storage/Database.h"

#include <sqlite3.h>

#include "support/DiskTroubles.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using namespace std::string_literals;
namespace fs = std::filesystem;

constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS things (value UNIQUE)";

// Ordered by rowid, the rows come as they were inserted; without that, SQLite may walk the index
// of the UNIQUE column instead.
std::vector<SqlValue> Things(Database& database) {
  std::vector<SqlValue> values;
  for (Statement row = database.Query("SELECT value FROM things ORDER BY rowid"); row.Step();) {
    values.push_back(row.Value(0));
  }
  return values;
}

TEST(Database, BoundValuesAreDataAndKeepTheirType) {
  Database database = Database::InMemory(kSchema);
  // An integer beyond 32 bits, a fraction, a text with a quote and a zero byte inside, an empty
  // text and no value. The s suffix keeps what follows the zero byte, and the last two must not be
  // confused.
  const std::vector<SqlValue> values{std::int64_t{1} << 40, 0.5, "'); DROP TABLE things; --\0x"s, ""s, {}};
  for (const SqlValue& value : values) {
    std::visit([&](const auto& held) { EXPECT_EQ(database.Run("INSERT INTO things VALUES (?)", held), 1); }, value);
  }
  EXPECT_EQ(Things(database), values);
  // 0.5 is already stored, so the UNIQUE column refuses it and the failure must come out as an
  // exception.
  EXPECT_THROW(database.Run("INSERT INTO things VALUES (?)", 0.5), DatabaseError);
}

TEST(Database, ATransactionThatIsNotCommittedLeavesNothing) {
  Database database = Database::InMemory(kSchema);
  const auto insert = [&](const char* value, bool commit) {
    Transaction transaction(database);
    database.Run("INSERT INTO things VALUES (?)", value);
    if (commit) transaction.Commit();
  };
  {
    // The block ends this transaction uncommitted, which takes the committed inner one with it.
    Transaction outer(database);
    insert("lost with the outer one", true);
  }
  Transaction outer(database);
  insert("kept", true);
  // Undoing an inner transaction must leave its neighbour and the outer one as they are.
  insert("lost alone", false);
  outer.Commit();
  EXPECT_EQ(Things(database), std::vector<SqlValue>{"kept"s});
}

TEST(Database, TheLogIsMovedIntoTheFileDuringALongGame) {
  const TempDir folder;
  const auto file = folder.path() / "things.db";
  Database database = Database::Open(file, kSchema);
  constexpr std::uintmax_t kBytes = 5'000'000;
  // The row lands in the log first, so the file reaches this size only when the log has been moved
  // into it. The loop allows some 30 seconds, 30,000 tries of a millisecond.
  database.Run("INSERT INTO things VALUES (zeroblob(?))", kBytes);
  // Closing would move it too, so it has to be seen while the database is open.
  for (int tries = 0; tries < 30'000 && std::filesystem::file_size(file) < kBytes; ++tries) usleep(1000);
  EXPECT_GE(std::filesystem::file_size(file), kBytes);
}

TEST(Database, AFileThatCannotBeWrittenIsRefusedAndNothingIsMadeBesideIt) {
  // Mode bits do not hold back root, so the tests that rely on them need this guard first.
  const FileModesApply asAUser;
  const TempDir folder;
  const auto file = folder.path() / "things.db";
  // The database is a temporary and closes with this statement, before the folder is listed.
  Database::Open(file, kSchema).Run("INSERT INTO things VALUES ('kept')");
  const auto files = [&] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path())) names.push_back(entry.path().filename());
    // Directory entries come in no fixed order, so they are sorted for the comparison.
    std::ranges::sort(names);
    return names;
  };
  const std::vector<std::string> before = files();
  fs::permissions(file, fs::perms{0444});
  EXPECT_THROW(Database::Open(file, kSchema), DatabaseError);
  EXPECT_EQ(files(), before);
}

TEST(Database, WhatAnotherProgramLeftWhileTheFileWasReadOnlyDoesNotKeepItReadOnly) {
  const FileModesApply asAUser;
  const TempDir folder;
  const auto file = folder.path() / "things.db";
  Database::Open(file, kSchema).Run("INSERT INTO things VALUES ('before')");
  fs::permissions(file, fs::perms{0444});
  // As most programs open a file, which SQLite reads read-only when it cannot be written.
  sqlite3* other = nullptr;
  sqlite3_open_v2(file.c_str(), &other, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite puts off reading the file until the first statement, so opening alone would leave
  // nothing behind. Files it makes beside a database get the database's modes, here read-only.
  ASSERT_EQ(sqlite3_exec(other, "SELECT * FROM things", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  fs::permissions(file, fs::perms{0644});

  Database::Open(file, kSchema).Run("INSERT INTO things VALUES ('after')");
  // A fresh connection shows that the row went to the disk and not just into the first one's
  // memory.
  Database database = Database::Open(file, kSchema);
  EXPECT_EQ(Things(database), (std::vector<SqlValue>{"before"s, "after"s}));
}

}  // namespace
