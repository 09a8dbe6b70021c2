/*
 * Keeps the account in a small database, with one row for each figure and one for each withdrawal.
 * The member `saved` mirrors what was last loaded or written; Save compares against it to skip
 * needless writes and to choose how much care a write needs. Load belongs before the first save,
 * because until then `saved` is a new account and says nothing about the rows on file. Every write
 * goes through Write, which brings `saved` up to date only on success.
 */
#include "sandbox/account/AccountStore.h"

#include <algorithm>
#include <utility>

namespace sandbox {

using namespace engine;

namespace {

constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS figures (name TEXT PRIMARY KEY, value INTEGER NOT NULL CHECK (value >= 0));
  CREATE TABLE IF NOT EXISTS withdrawals (
    position INTEGER PRIMARY KEY, purse INTEGER NOT NULL, cents INTEGER NOT NULL,
    day INTEGER NOT NULL, localMillis INTEGER NOT NULL);
)";

// These names are the keys of the rows, so a renamed figure would no longer find its saved value.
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

Account ReadAccount(Database& database) {
  Account account;
  for (const auto& [name, figure] : kFigures) {
    Statement row = database.Query("SELECT value FROM figures WHERE name = ?", name);
    // A figure without a row keeps its default, so an empty file gives a new account with its
    // welcome gift.
    if (row.Step()) account.*figure = row.Int(0);
  }
  Statement rows = database.Query("SELECT purse, cents, day, localMillis FROM withdrawals ORDER BY position");
  while (rows.Step()) {
    account.withdrawals.push_back({static_cast<Purse>(rows.Int(0)), rows.Int(1), rows.Int(2), rows.Int(3)});
  }
  return account;
}

/// The file when there is a profile.
std::filesystem::path FileIn(const std::filesystem::path& profile) {
  if (profile.empty()) return {};
  // Taking an error code keeps create_directories from throwing; the code itself is not looked at
  // here.
  std::error_code reportedByTheDatabase;
  std::filesystem::create_directories(profile, reportedByTheDatabase);
  return profile / "sandbox.db";
}

}  // namespace

AccountStore::AccountStore(const std::filesystem::path& profile)
    : keeper(FileIn(profile), kSchema, "The simulated account pays nothing") {}

Account AccountStore::Load() {
  keeper.Load([this](Database& database) { saved = ReadAccount(database); });
  return saved;
}

void AccountStore::Save(const Account& account) {
  if (account == saved) return;
  // Videos count towards the sign-in, and days signed towards its milestones, which pay.
  const bool isMoney = account.coins != saved.coins || account.redPackets != saved.redPackets;
  const bool mustKeep = isMoney || account.videos != saved.videos || account.signedDays != saved.signedDays;
  try {
    Write(account, mustKeep ? StoreKeeper::Care::Safe : StoreKeeper::Care::Committed);
  } catch (const DatabaseError&) {
    // Nothing is lost by going on: `saved` still holds the old state, so the next Save sees the
    // difference and tries again.
    if (mustKeep) throw;
  }
}

bool AccountStore::Rewrite(const Account& account) {
  try {
    Write(account, StoreKeeper::Care::Committed);
    return !keeper.isFailing();
  } catch (const DatabaseError&) {
    return false;
  }
}

void AccountStore::Retry(const Account& account) {
  // Save would return at once for an unchanged account, so this goes through Rewrite.
  if (keeper.isFailing()) Rewrite(account);
}

void AccountStore::Write(const Account& account, StoreKeeper::Care care) {
  keeper.Commit(
      [&](Database& database) {
        for (const auto& [name, figure] : kFigures)
          database.Run("REPLACE INTO figures VALUES (?, ?)", name, account.*figure);
        // Withdrawals are only ever added at the end, so the shared first part counts as already
        // on file. With 3 saved and 5 now, positions 3 and 4 are inserted. The delete comes first,
        // so that no leftover row holds a position that an insert needs.
        const std::size_t kept = std::min(saved.withdrawals.size(), account.withdrawals.size());
        database.Run("DELETE FROM withdrawals WHERE position >= ?", kept);
        for (std::size_t position = kept; position < account.withdrawals.size(); ++position) {
          const auto& [purse, cents, day, localMillis] = account.withdrawals[position];
          database.Run("INSERT INTO withdrawals VALUES (?, ?, ?, ?, ?)", position, static_cast<int>(purse), cents, day,
                       localMillis);
        }
      },
      care);
  // Reached only when the commit did not throw.
  saved = account;
}

}  // namespace sandbox
