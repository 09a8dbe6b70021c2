#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The key-value store that outlives the game. A key holds one value of one type; asked for as another type, it gives
/// the fallback. Changes are readable at once and reach the profile at the end of the frame, all of them or none.
class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;
  using Entries = std::map<std::string, Value, std::less<>>;

  /// The store in the folder `profile`, or one in memory when the path is empty. Throws `ProfileInUse` when another
  /// game has the folder. Any other trouble is logged, and the game goes on.
  explicit Preferences(const std::filesystem::path& profile);
  /// Makes a last try to write the changes. Those that it cannot write are named on standard error, as lost.
  ~Preferences();

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  /// A flag is the integer 1 or 0.
  bool GetBool(std::string_view key, bool fallback = false) const { return GetInt(key, fallback) != 0; }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void SetBool(std::string_view key, bool value) { SetInt(key, value); }

  bool HasKey(std::string_view key) const { return mEntries.contains(key); }
  void DeleteKey(std::string_view key);
  void DeleteAll();
  const Entries& entries() const { return mEntries; }

  /// Writes the changes now. False when that failed: they are kept, and tried again later.
  bool Save();
  /// Writes the changes of this frame, if there are any. After a failure it tries again about once a second.
  void EndFrame();
  /// Whether the profile could not be written, so that changes may wait; false again once a write succeeds.
  bool isSaveFailing() const;
  /// Whether the store and its spare copy were found damaged at the start, so that the game began afresh.
  bool isSaveLost() const;

 private:
  class Store;

  void Set(std::string_view key, Value value);

  Entries mEntries;
  std::unique_ptr<Store> store;
};

/// The preference store of the current runtime.
Preferences& Prefs();

}  // namespace engine
