#pragma once

#include <filesystem>

#include "engine/storage/Database.h"
#include "sandbox/account/Account.h"

namespace sandbox {

/// The account's file in the profile.
class AccountStore {
 public:
  /// Without a profile, or when its file cannot be opened (which is logged), the account lasts for this run only.
  explicit AccountStore(const std::filesystem::path& profile);

  /// A new account when none was saved.
  Account Load();
  /// Writes what differs from the account last saved, all or nothing. Throws engine::DatabaseError.
  void Save(const Account& saved, const Account& changed);

 private:
  engine::Database database;
};

}  // namespace sandbox
