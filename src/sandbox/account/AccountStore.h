#pragma once

#include <filesystem>

#include "engine/storage/StoreKeeper.h"
#include "sandbox/account/Account.h"

namespace sandbox {

/// The account's file in the profile.
class AccountStore {
 public:
  /// Without a profile, the account lasts for this run only.
  explicit AccountStore(const std::filesystem::path& profile);

  /// A new account when none was saved. A file that cannot be written is still read, and the trouble is logged.
  Account Load();
  /// Writes the account, all or nothing. Money moves, and videos and days signed count, only once that is done and
  /// safe from damage to the file, so then a failure throws engine::DatabaseError, and so does an account that cannot
  /// be kept safe. Any other change can wait for a later save.
  void Save(const Account& account);
  /// Writes the account, changed or not, and tells whether that could be done, its spare copy included: a change
  /// could be kept only then.
  bool Rewrite(const Account& account);
  /// While the file cannot be written, tries again to write the account, changed or not.
  void Retry(const Account& account);
  /// From the first failure to the next write that succeeds. Any thread may ask.
  bool isFailing() const { return keeper.isFailing(); }
  /// Whether the start found the file and its spare copy damaged, so that the account began afresh. Any thread may ask.
  bool isLost() const { return keeper.isLost(); }

 private:
  void Write(const Account& account, engine::StoreKeeper::Care care);

  engine::StoreKeeper keeper;
  Account saved;
};

}  // namespace sandbox
