/*
 * Lends a database connection to the caller's reads and writes, opening a file when it is first
 * needed. `Load` falls back to a read-only view, while `Commit` passes failures on so that the
 * caller can try again. What a read-only start saw is compared with the file before the first
 * write, so that later saves are not overwritten.
 */
#include "engine/storage/StoreKeeper.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace engine {

StoreKeeper::StoreKeeper(std::filesystem::path file, std::string schema, std::string consequence)
    : mFile(std::move(file)), schema(std::move(schema)), consequence(std::move(consequence)) {
  // The parameter `schema` has been moved from by now, hence `this->schema`.
  if (mFile.empty()) database = Database::InMemory(this->schema);
}

void StoreKeeper::Load(const std::function<void(Database&)>& read) {
  try {
    read(Connect());
    return Settle();
  } catch (const DatabaseError& error) {
    ReportFailure(error);
  }
  try {
    Database readOnly = Database::OpenReadOnly(mFile);
    read(readOnly);
    readOnlyStart = ContentsOf(readOnly);
  } catch (const DatabaseError&) {
    // What could not be read must not be replaced by a game that started from nothing.
    isLeftAlone = Database::Exists(mFile);
    // An empty snapshot: a store that later opens with even one row differs from it and is left
    // alone.
    readOnlyStart.emplace();
  }
}

void StoreKeeper::Commit(const std::function<void(Database&)>& write, Care care) {
  try {
    Database& connected = Connect();
    if (care == Care::Safe && !connected.RewriteSpareCopy()) {
      throw DatabaseError("its spare copy cannot be written", false);
    }
    // Unwinding destroys this before the handler runs, so the changes are undone before the
    // connection may be dropped.
    Transaction transaction(connected);
    write(connected);
    transaction.Commit();
  } catch (const DatabaseError& error) {
    if (database && database->isSpareCopyBehind()) database.reset();
    ReportFailure(error);
    throw;
  }
  Settle();
}

StoreKeeper::Contents StoreKeeper::ContentsOf(Database& database) {
  std::vector<std::string> tables;
  for (Statement row = database.Query("SELECT name FROM sqlite_schema WHERE type = 'table'"); row.Step();) {
    tables.push_back(row.Text(0));
  }
  Contents contents;
  for (const std::string& table : tables) {
    for (Statement row = database.Query(fmt::format("SELECT * FROM \"{}\"", ReplaceAll(table, "\"", "\"\"")));
         row.Step();) {
      std::vector<SqlValue> cells;
      for (int column = 0; column < row.columnCount(); ++column) cells.push_back(row.Value(column));
      // A table without rows gets no entry, so a store whose tables are all empty equals an empty
      // snapshot.
      contents[table].insert(std::move(cells));
    }
  }
  return contents;
}

Database& StoreKeeper::Connect() {
  if (isLeftAlone) throw DatabaseError("it is left alone", false);
  if (database) return *database;
  Database opened = Database::Open(mFile, schema);
  mIsLost = mIsLost || opened.isBegunAfresh();
  // What a start that could not write read may be an older copy, which must not be written over later saves.
  if (readOnlyStart && ContentsOf(opened) != *readOnlyStart) {
    isLeftAlone = true;
    LogNotice(
        fmt::format("{} holds later saves than this game could read at its start. It is left alone until the "
                    "next start.",
                    Escaped(mFile.string())));
    throw DatabaseError("it holds later saves than this game read", false);
  }
  // Later connections need no comparison: this game's own commits would make them differ.
  readOnlyStart.reset();
  return database.emplace(std::move(opened));
}

// Needs an open connection, so it follows a successful `Connect`. A stale copy is reported but not
// thrown, since the file itself was read or written.
void StoreKeeper::Settle() {
  if (database->isSpareCopyBehind()) {
    // Opened afresh at the next try, which gives the copy back the right to be written that the file has.
    database.reset();
    ReportFailure(DatabaseError("its spare copy cannot be written", false));
  } else if (mIsFailing.exchange(false)) {
    LogNotice(fmt::format("Saving to {} works again.", Escaped(mFile.string())));
  }
}

void StoreKeeper::ReportFailure(const DatabaseError& error) {
  // `exchange` gives the former state, so a run of failures logs one notice, until `Settle` clears
  // the flag.
  if (mIsFailing.exchange(true)) return;
  LogNotice(fmt::format("Cannot save to {} ({}). {} for now.", Escaped(mFile.string()), error.what(), consequence));
}

}  // namespace engine
