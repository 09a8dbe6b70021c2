#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/storage/Database.h"

namespace engine {

/// How a store in the profile is kept, whatever it holds; the game's preferences and the simulated account both follow
/// it. The start reads the file, or where it cannot be written, what a start that cannot write can read. After such a
/// start the file is written only while it holds what was read: one that holds later saves is left alone until the next
/// start. A spare copy that falls behind counts as a failure to save, which the next commit tries again. Each trouble
/// is told once, and so is its end. The store says what it holds, and which of its changes count only once kept safe.
class StoreKeeper {
 public:
  enum class Care {
    /// Kept once committed; a spare copy that falls behind is told, and written again later.
    Committed,
    /// Committed only while the spare copy can be written too, so that damage to the file cannot lose it.
    Safe,
  };

  /// Kept in memory for this run when `file` is empty. `consequence` ends the notice of a failure: what the trouble
  /// means for the player, as "The game goes on unsaved".
  StoreKeeper(std::filesystem::path file, std::string schema, std::string consequence);

  /// Gives `read` what was last saved. Nothing is read where nothing can be, and the store begins empty.
  void Load(const std::function<void(Database&)>& read);
  /// Commits what `write` does, all or nothing, or throws `DatabaseError`.
  void Commit(const std::function<void(Database&)>& write, Care care = Care::Committed);

  /// From the first failure to the next commit that succeeds, its spare copy included. Any thread may ask.
  bool isFailing() const { return mIsFailing; }
  /// Whether the start found the file and its spare copy damaged, so that what they held is lost. Any thread may ask.
  bool isLost() const { return mIsLost; }
  const std::filesystem::path& file() const { return mFile; }

 private:
  /// What the tables hold, row by row; a table without rows is as none.
  using Contents = std::map<std::string, std::multiset<std::vector<SqlValue>>>;

  static Contents ContentsOf(Database& database);
  Database& Connect();
  /// Tells whether the last commit, the one of opening included, left the spare copy behind.
  void Settle();
  void ReportFailure(const DatabaseError& error);

  std::filesystem::path mFile;
  std::string schema;
  std::string consequence;
  std::optional<Database> database;
  /// What a start that could not write read.
  std::optional<Contents> readOnlyStart;
  /// What could not be read, or only as an older copy, must never be written over.
  bool isLeftAlone = false;
  std::atomic<bool> mIsFailing = false;
  std::atomic<bool> mIsLost = false;
};

}  // namespace engine
