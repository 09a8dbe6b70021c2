#pragma once

#include <atomic>
#include <filesystem>
#include <optional>

#include "engine/storage/Database.h"
#include "sandbox/account/Account.h"

namespace sandbox {

/// The account's file in the profile.
class AccountStore {
 public:
  /// Without a profile, the account lasts for this run only.
  explicit AccountStore(const std::filesystem::path& profile);

  /// A new account when none was saved. A file that cannot be written is still read, and the trouble is logged.
  Account Load();
  /// Writes the account, all or nothing. Money moves, and videos and days signed count, only once that is done, so a
  /// failure throws engine::DatabaseError when one of those differs from the one last saved. Any other change can wait
  /// for a later save.
  void Save(const Account& account);
  /// Writes the account, changed or not, and tells whether that could be done, its spare copy included: a change
  /// could be kept only then.
  bool Rewrite(const Account& account);
  /// While the file cannot be written, tries again to write the account, changed or not.
  void Retry(const Account& account);
  /// From the first failure to the next write that succeeds. Any thread may ask.
  bool isFailing() const { return mIsFailing; }

 private:
  engine::Database& Connect();
  void Write(const Account& account);
  void ReportFailure(const engine::DatabaseError& error);

  std::filesystem::path file;
  std::optional<engine::Database> database;
  Account saved;
  std::atomic<bool> mIsFailing = false;
  /// The account was read by a start that could not write.
  bool isReadOnlyStart = false;
  /// What could not be read, or only as an older copy, must never be written over.
  bool isLeftAlone = false;
};

}  // namespace sandbox
