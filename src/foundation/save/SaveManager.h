#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/Records.h"
#include "foundation/singletons/Singleton.h"

/// Keeps whole records as JSON in the preference store, each under the caller's key followed by its type's full name.
class SaveManager final : public DaxUtils::Singleton<SaveManager> {
 public:
  /// Stored text that cannot be read is copied to its key with this suffix, out of the way of the next save.
  static constexpr std::string_view kUnreadableSuffix = ".unreadable";

  template <class T>
  void Save(std::string_view key, const T& data) {
    Write(EntryKey<T>(key), SaveAsJson(data));
  }

  /// Replaces `data` with the stored record; leaves it as it is when there is none that can be read.
  template <class T>
  void Load(std::string_view key, T& data) {
    const std::string entryKey = EntryKey<T>(key);
    LogLoad(entryKey);
    if (std::optional<T> record = ReadRecord<T>(entryKey)) data = std::move(*record);
  }

  template <class T>
  bool HasSave(std::string_view key) const {
    return !Read(EntryKey<T>(key)).empty();
  }

  template <class T>
  std::string SaveAsJson(const T& data) const {
    return engine::ToJson(data);
  }

  /// Replaces `data` with the record in `jsonData`; leaves it as it is when that cannot be read.
  template <class T>
  void LoadFromJson(T& data, std::string_view jsonData) const {
    if (std::optional<T> record = engine::FromJson<T>(jsonData)) data = std::move(*record);
  }

  /// The record under exactly this preference key. Text that cannot be read gives nothing, and is set aside.
  template <class T>
  static std::optional<T> ReadRecord(std::string_view entryKey) {
    const std::string text = Read(entryKey);
    if (text.empty()) return std::nullopt;
    std::optional<T> record = engine::FromJson<T>(text);
    if (!record) SetAside(entryKey, text);
    return record;
  }

  /// Both empty the whole preference store, the keys of other services included.
  void Init() { DeleteAll(); }
  void DeleteAll();

  /// Milliseconds since 1970-01-01 on the local wall clock.
  static std::int64_t GetTimeStamp();
  static std::int64_t GetTimeStampOffsetNow(std::int64_t timeStamp);

 private:
  template <class T>
  static std::string EntryKey(std::string_view key) {
    return std::string(key) + engine::TypeOf<T>().fullName;
  }

  static std::string Read(std::string_view entryKey);
  static void Write(std::string_view entryKey, std::string_view text);
  static void LogLoad(std::string_view entryKey);
  static void SetAside(std::string_view entryKey, std::string_view text);
};
