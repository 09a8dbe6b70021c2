#include "sandbox/account/AccountStore.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace sandbox {

using namespace engine;

namespace {

constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS figures (name TEXT PRIMARY KEY, value INTEGER NOT NULL CHECK (value >= 0));
  CREATE TABLE IF NOT EXISTS withdrawals (
    position INTEGER PRIMARY KEY, purse INTEGER NOT NULL, cents INTEGER NOT NULL,
    day INTEGER NOT NULL, localMillis INTEGER NOT NULL);
)";

constexpr std::pair<std::string_view, Count Account::*> kFigures[] = {
    {"coins", &Account::coins},
    {"redPackets", &Account::redPackets},
    {"isLoggedIn", &Account::isLoggedIn},
    {"isWelcomed", &Account::isWelcomed},
    {"videos", &Account::videos},
    {"loginDays", &Account::loginDays},
    {"signedDays", &Account::signedDays},
    {"claimedMilestones", &Account::claimedMilestones},
    {"installedApps", &Account::installedApps},
    {"yesterdayCoins", &Account::yesterdayCoins},
    {"doubleCoins", &Account::doubleCoins},
    {"doubleRedPackets", &Account::doubleRedPackets},
    {"day", &Account::day},
    {"videosToday", &Account::videosToday},
    {"doublesToday", &Account::doublesToday},
    {"directToday", &Account::directToday},
    {"tomorrowCoins", &Account::tomorrowCoins},
    {"isSignedToday", &Account::isSignedToday},
    {"isTaskPaidToday", &Account::isTaskPaidToday},
};

Database OpenIn(const std::filesystem::path& profile) {
  if (profile.empty()) return Database::InMemory(kSchema);
  try {
    std::filesystem::create_directories(profile);
    return Database::Open(profile / "sandbox.db", kSchema);
  } catch (const std::runtime_error& error) {
    LogNotice(fmt::format("The simulated account will not be kept: {}", error.what()));
    return Database::InMemory(kSchema);
  }
}

}  // namespace

AccountStore::AccountStore(const std::filesystem::path& profile) : database(OpenIn(profile)) {}

Account AccountStore::Load() {
  Account account;
  for (const auto& [name, figure] : kFigures) {
    Statement row = database.Query("SELECT value FROM figures WHERE name = ?", name);
    if (row.Step()) account.*figure = row.Int(0);
  }
  Statement rows = database.Query("SELECT purse, cents, day, localMillis FROM withdrawals ORDER BY position");
  while (rows.Step()) {
    account.withdrawals.push_back({static_cast<Purse>(rows.Int(0)), rows.Int(1), rows.Int(2), rows.Int(3)});
  }
  return account;
}

void AccountStore::Save(const Account& saved, const Account& changed) {
  if (saved == changed) return;
  Transaction transaction(database);
  for (const auto& [name, figure] : kFigures) {
    if (changed.*figure != saved.*figure) database.Run("REPLACE INTO figures VALUES (?, ?)", name, changed.*figure);
  }
  database.Run("DELETE FROM withdrawals WHERE position >= ?", changed.withdrawals.size());
  for (std::size_t position = saved.withdrawals.size(); position < changed.withdrawals.size(); ++position) {
    const auto& [purse, cents, day, localMillis] = changed.withdrawals[position];
    database.Run("INSERT INTO withdrawals VALUES (?, ?, ?, ?, ?)", position, static_cast<int>(purse), cents, day,
                 localMillis);
  }
  transaction.Commit();
}

}  // namespace sandbox
