/*
 * Stores and fetches text entries in the preference store for the header's templates, which turn
 * records into JSON and back. Time stamps are passed through from TimeStamp.
 */
#include "foundation/save/SaveManager.h"

#include <fmt/format.h>

#include "engine/storage/Preferences.h"
#include "foundation/time/TimeStamp.h"

using namespace engine;

void SaveManager::DeleteAll() { Prefs().DeleteAll(); }

std::int64_t SaveManager::GetTimeStamp() { return DaxUtils::TimeStamp::Now(); }

std::int64_t SaveManager::GetTimeStampOffsetNow(std::int64_t timeStamp) {
  return DaxUtils::TimeStamp::GetTimeStampOffsetNow(timeStamp);
}

std::string SaveManager::Read(std::string_view entryKey) { return Prefs().GetString(entryKey); }

void SaveManager::Write(std::string_view entryKey, std::string_view text) {
  Prefs().SetString(entryKey, text);
  Log(fmt::format("SAVE JSON:{}:{}", entryKey, text));
}

// Fetches the entry itself for the log line, so a Load reads the store twice: here, then in
// ReadRecord.
void SaveManager::LogLoad(std::string_view entryKey) { Log(fmt::format("LOAD JSON:{}:{}", entryKey, Read(entryKey))); }

void SaveManager::SetAside(std::string_view entryKey, std::string_view text) {
  // For the entry "aFoo" the copy goes to "aFoo.unreadable"; a later unreadable text replaces it.
  const std::string sideKey = fmt::format("{}{}", entryKey, kUnreadableSuffix);
  Prefs().SetString(sideKey, text);
  LogWarning(fmt::format("the save {} cannot be read; its text is kept as {}", entryKey, sideKey));
}
