#include "sandbox/account/AccountStore.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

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

Account ReadAccount(Database& database) {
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

}  // namespace

AccountStore::AccountStore(const std::filesystem::path& profile) : file(profile / "sandbox.db") {
  if (profile.empty()) database = Database::InMemory(kSchema);
  std::error_code reportedByTheDatabase;
  std::filesystem::create_directories(profile, reportedByTheDatabase);
}

Account AccountStore::Load() {
  try {
    return saved = ReadAccount(Connect());
  } catch (const DatabaseError& error) {
    ReportFailure(error);
  }
  try {
    Database readOnly = Database::OpenReadOnly(file);
    saved = ReadAccount(readOnly);
    isReadOnlyStart = true;
  } catch (const DatabaseError&) {
    isLeftAlone = Database::Exists(file);
  }
  return saved;
}

void AccountStore::Save(const Account& account) {
  if (account == saved) return;
  try {
    Write(account);
  } catch (const DatabaseError& error) {
    ReportFailure(error);
    // Videos count towards the sign-in, and days signed towards its milestones, which pay.
    const bool isMoney = account.coins != saved.coins || account.redPackets != saved.redPackets;
    if (isMoney || account.videos != saved.videos || account.signedDays != saved.signedDays) throw;
  }
}

bool AccountStore::Rewrite(const Account& account) {
  try {
    Write(account);
    return !mIsFailing;
  } catch (const DatabaseError& error) {
    ReportFailure(error);
    return false;
  }
}

void AccountStore::Retry(const Account& account) {
  if (mIsFailing) Rewrite(account);
}

Database& AccountStore::Connect() {
  if (isLeftAlone) throw DatabaseError("it is left alone", false);
  if (database) return *database;
  Database opened = Database::Open(file, kSchema);
  // An account that a start which could not write read may be an older copy, which must not be written over later
  // saves. Until the file is open, `saved` is what was read.
  if (isReadOnlyStart && ReadAccount(opened) != saved) {
    isLeftAlone = true;
    LogNotice(fmt::format("{} holds later saves than the simulated account could read at the start. It is left alone.",
                          Escaped(file.string())));
    throw DatabaseError("it holds later saves than were read", false);
  }
  isReadOnlyStart = false;
  return database.emplace(std::move(opened));
}

void AccountStore::Write(const Account& account) {
  Transaction transaction(Connect());
  for (const auto& [name, figure] : kFigures)
    database->Run("REPLACE INTO figures VALUES (?, ?)", name, account.*figure);
  const std::size_t kept = std::min(saved.withdrawals.size(), account.withdrawals.size());
  database->Run("DELETE FROM withdrawals WHERE position >= ?", kept);
  for (std::size_t position = kept; position < account.withdrawals.size(); ++position) {
    const auto& [purse, cents, day, localMillis] = account.withdrawals[position];
    database->Run("INSERT INTO withdrawals VALUES (?, ?, ?, ?, ?)", position, static_cast<int>(purse), cents, day,
                  localMillis);
  }
  transaction.Commit();
  saved = account;
  if (database->isSpareCopyBehind()) {
    // Kept, but not yet safe from damage to the file. Opened afresh at the next try, which gives the copy back the
    // right to be written that the file has.
    database.reset();
    ReportFailure(DatabaseError("its spare copy cannot be written", false));
  } else {
    mIsFailing = false;
  }
}

void AccountStore::ReportFailure(const DatabaseError& error) {
  if (mIsFailing.exchange(true)) return;
  LogNotice(fmt::format("Cannot save to {} ({}). The simulated account pays nothing for now.", Escaped(file.string()),
                        error.what()));
}

}  // namespace sandbox
