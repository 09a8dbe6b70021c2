/*
 * Answers reads from a map in memory and carries changes over to a table in an SQLite file.
 * Setting or deleting a key alters the map and marks the key; the end of the frame, an explicit
 * save or the destructor writes the marked keys in one transaction. Marks are dropped once that
 * commit returns, so a failed write can be tried again. Without a profile folder the map stands
 * alone.
 */
#include "engine/storage/Preferences.h"

#include <fmt/format.h>

#include <cstdio>
#include <optional>
#include <set>

#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"
#include "engine/storage/Database.h"
#include "engine/storage/ProfileLock.h"
#include "engine/storage/StoreKeeper.h"

namespace engine {
namespace {

constexpr const char* kFileName = "preferences.db";
// The value has no declared type, so each row keeps the one it was written with.
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID";
constexpr int kFramesBetweenRetries = 60;

// Wide integers and doubles are narrowed to the types of `Value`. A NULL matches none of the
// three, so its key is left out.
Preferences::Entries ReadEntries(Database& database) {
  Preferences::Entries entries;
  for (Statement row = database.Query("SELECT key, value FROM preferences"); row.Step();) {
    const SqlValue value = row.Value(1);
    if (const auto* whole = std::get_if<std::int64_t>(&value)) entries[row.Text(0)] = static_cast<int>(*whole);
    if (const auto* real = std::get_if<double>(&value)) entries[row.Text(0)] = static_cast<float>(*real);
    if (const auto* text = std::get_if<std::string>(&value)) entries[row.Text(0)] = *text;
  }
  return entries;
}

template <class T>
const T* Find(const Preferences::Entries& entries, std::string_view key) {
  const auto entry = entries.find(key);
  return entry == entries.end() ? nullptr : std::get_if<T>(&entry->second);
}

/// The runtime's store, written at the end of each frame.
struct ProfilePreferences final : Object {
  ProfilePreferences() : preferences(Runtime::Current().config().profileDir) {
    Runtime::Current().Join(Phase::Storage, {this, [this] { preferences.EndFrame(); }});
  }

  Preferences preferences;
};

}  // namespace

/// The file in the profile, and what it still lacks.
class Preferences::Store {
 public:
  explicit Store(const std::filesystem::path& profile)
      : lock(profile), keeper(profile / kFileName, kSchema, "The game goes on unsaved") {}

  Entries Load() {
    Entries entries;
    // The keeper may call this twice, the second time on a read-only connection, so it replaces
    // the entries and does not add to them.
    keeper.Load([&](Database& database) { entries = ReadEntries(database); });
    if (keeper.isFailing()) framesUntilRetry = kFramesBetweenRetries;
    return entries;
  }

  bool Save(const Entries& entries) {
    // While saving fails, a try with nothing to write still tells whether it works again.
    if (changedKeys.empty() && !keeper.isFailing()) return true;
    try {
      keeper.Commit([&](Database& database) { Write(database, entries); });
    } catch (const DatabaseError&) {
      framesUntilRetry = kFramesBetweenRetries;
      return false;
    }
    changedKeys.clear();
    // A commit can succeed while its spare copy fails. The changes are stored then, but the wait
    // is set so that a later try, with no keys to write, renews the copy.
    framesUntilRetry = keeper.isFailing() ? kFramesBetweenRetries : 0;
    return true;
  }

  // A failure in frame 100 sets the wait to 60; frames 101 to 159 count it down to 1, and frame
  // 160 reaches 0 and tries at once. `Preferences::Save` does not wait for this.
  void EndFrame(const Entries& entries) {
    if (framesUntilRetry > 0) --framesUntilRetry;
    if (framesUntilRetry == 0) Save(entries);
  }

  void MarkChanged(std::string_view key) { changedKeys.emplace(key); }
  bool isFailing() const { return keeper.isFailing(); }
  bool isLost() const { return keeper.isLost(); }

  /// Straight to standard error: the game is ending, and the log with it.
  void ReportLoss() const {
    if (changedKeys.empty()) return;
    fmt::print(stderr, "notice: The latest changes to {} are lost, as {} cannot be written.\n",
               fmt::join(changedKeys, ", "), Escaped(keeper.file().string()));
  }

 private:
  // Only keys are marked, so the value written is the latest one, and a marked key that the map
  // lacks was deleted. Its DELETE may match no row, if it was never saved.
  void Write(Database& database, const Entries& entries) const {
    for (const std::string& key : changedKeys) {
      const auto put = [&](const auto& value) { database.Run("REPLACE INTO preferences VALUES (?, ?)", key, value); };
      if (const auto entry = entries.find(key); entry != entries.end()) {
        std::visit(put, entry->second);
      } else {
        database.Run("DELETE FROM preferences WHERE key = ?", key);
      }
    }
  }

  // Declared before `keeper`, so that the folder is locked before the database is opened and let
  // go after it is closed.
  ProfileLock lock;
  StoreKeeper keeper;
  std::set<std::string> changedKeys;
  int framesUntilRetry = 0;
};

Preferences& Prefs() { return Single<ProfilePreferences>().preferences; }

Preferences::Preferences(const std::filesystem::path& profile) {
  if (profile.empty()) return;
  store = std::make_unique<Store>(profile);
  mEntries = store->Load();
}

Preferences::~Preferences() {
  // `Save` is true when there is no store, so the pointer is not null here.
  if (!Save()) store->ReportLoss();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(mEntries, key);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const float* value = Find<float>(mEntries, key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(mEntries, key);
  return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
  // Variants of different types are unequal, so replacing the integer 1 by the float 1 still
  // counts as a change.
  if (const auto entry = mEntries.find(key); entry != mEntries.end() && entry->second == value) return;
  mEntries.insert_or_assign(std::string(key), std::move(value));
  if (store) store->MarkChanged(key);
}

void Preferences::DeleteKey(std::string_view key) {
  const auto entry = mEntries.find(key);
  if (entry == mEntries.end()) return;
  // Before the erase, as `key` may view the very string in the entry: `DeleteAll` passes it so.
  // The mark is a copy.
  if (store) store->MarkChanged(key);
  mEntries.erase(entry);
}

void Preferences::DeleteAll() {
  while (!mEntries.empty()) DeleteKey(mEntries.begin()->first);
}

bool Preferences::Save() { return !store || store->Save(mEntries); }

void Preferences::EndFrame() {
  if (store) store->EndFrame(mEntries);
}

bool Preferences::isSaveFailing() const { return store && store->isFailing(); }
bool Preferences::isSaveLost() const { return store && store->isLost(); }

}  // namespace engine
