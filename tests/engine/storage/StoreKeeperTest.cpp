/*
 * Makes the disk refuse writes and checks which commits a keeper still accepts and what
 * `isFailing()` tells meanwhile. Both tests compare that flag with whether a commit throws, then
 * start another keeper on the same file to count the rows that really arrived. Each start
 * overwrites `things`, so a count needed later has to be copied first.
 */
#include "engine/storage/StoreKeeper.h"

#include "support/DiskTroubles.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using Care = StoreKeeper::Care;
namespace fs = std::filesystem;

constexpr const char* kThingsTable = "CREATE TABLE IF NOT EXISTS things (value)";

std::int64_t CountThings(Database& database) {
  Statement count = database.Query("SELECT count(*) FROM things");
  count.Step();
  return count.Int(0);
}

class Keeper : public testing::Test {
 protected:
  fs::path file() const { return folder.path() / "things.db"; }

  /// Starts `keeper` on the file, and counts what it read.
  std::unique_ptr<StoreKeeper> Started() {
    auto keeper = std::make_unique<StoreKeeper>(file(), kThingsTable, "Nothing counts");
    keeper->Load([&](Database& database) { things = CountThings(database); });
    return keeper;
  }

  static void Add(StoreKeeper& keeper, Care care = Care::Committed) {
    keeper.Commit([](Database& database) { database.Run("INSERT INTO things VALUES (1)"); }, care);
  }

  TempDir folder;
  // No row count is negative, so a load that never ran its callback cannot pass for an empty
  // table.
  std::int64_t things = -1;
};

TEST_F(Keeper, WhileTheSpareCopyCannotBeWrittenOnlyWhatNeedNotBeSafeIsCommitted) {
  Add(*Started());
  fs::remove(file() += ".spare");
  // A directory of that name cannot be opened as a file, so writing the spare copy fails.
  fs::create_directory(file() += ".spare");
  const std::unique_ptr<StoreKeeper> started = Started();
  StoreKeeper& keeper = *started;
  EXPECT_EQ(things, 1);
  EXPECT_TRUE(keeper.isFailing()) << "not told at the start";
  EXPECT_THROW(Add(keeper, Care::Safe), DatabaseError);
  Add(keeper);
  EXPECT_TRUE(keeper.isFailing());
  fs::remove(file() += ".spare");
  Add(keeper, Care::Safe);
  EXPECT_FALSE(keeper.isFailing());
  // One row from the first keeper, one committed while failing and one after the repair make 3, so
  // the commit that threw left nothing behind.
  Started();
  EXPECT_EQ(things, 3);
}

TEST_F(Keeper, AfterAStartThatCouldNotWriteTheFileIsWrittenOnlyWhileItHoldsWhatWasRead) {
  Add(*Started());
  const FileModesApply asAUser;
  for (const bool isChangedMeanwhile : {false, true}) {
    SCOPED_TRACE(isChangedMeanwhile ? "changed meanwhile" : "as it was read");
    fs::permissions(file(), fs::perms{0444});
    const std::unique_ptr<StoreKeeper> keeper = Started();
    const std::int64_t read = things;
    EXPECT_TRUE(keeper->isFailing());
    fs::permissions(file(), fs::perms{0644});
    if (isChangedMeanwhile) Add(*Started());
    EXPECT_EQ(isChangedMeanwhile, [&] {
      try {
        Add(*keeper);
        return false;
      } catch (const DatabaseError&) {
        return true;
      }
    }());
    EXPECT_EQ(keeper->isFailing(), isChangedMeanwhile);
    Started();
    // Both rounds gain one row: from `keeper` in the first, from the other keeper in the second,
    // where `keeper` throws and adds none.
    EXPECT_EQ(things, read + 1);
  }
}

}  // namespace
