#include "engine/storage/Database.h"

#include "support/EngineTest.h"

namespace {

using namespace engine;
using namespace std::string_literals;

constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS things (value UNIQUE)";

std::vector<SqlValue> Things(Database& database) {
  std::vector<SqlValue> values;
  for (Statement row = database.Query("SELECT value FROM things ORDER BY rowid"); row.Step();) {
    values.push_back(row.Value(0));
  }
  return values;
}

TEST(Database, BoundValuesAreDataAndKeepTheirType) {
  Database database = Database::InMemory(kSchema);
  const std::vector<SqlValue> values{std::int64_t{1} << 40, 0.5, "'); DROP TABLE things; --\0x"s, ""s, {}};
  for (const SqlValue& value : values) {
    std::visit([&](const auto& held) { EXPECT_EQ(database.Run("INSERT INTO things VALUES (?)", held), 1); }, value);
  }
  EXPECT_EQ(Things(database), values);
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
    Transaction outer(database);
    insert("lost with the outer one", true);
  }
  Transaction outer(database);
  insert("kept", true);
  insert("lost alone", false);
  outer.Commit();
  EXPECT_EQ(Things(database), std::vector<SqlValue>{"kept"s});
}

TEST(Database, TheLogIsMovedIntoTheFileDuringALongGame) {
  const TempDir folder;
  const auto file = folder.path() / "things.db";
  Database database = Database::Open(file, kSchema);
  constexpr std::uintmax_t kBytes = 5'000'000;
  database.Run("INSERT INTO things VALUES (zeroblob(?))", kBytes);
  // Closing would move it too, so it has to be seen while the database is open.
  for (int tries = 0; tries < 30'000 && std::filesystem::file_size(file) < kBytes; ++tries) usleep(1000);
  EXPECT_GE(std::filesystem::file_size(file), kBytes);
}

}  // namespace
