#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/Records.h"

namespace DaxNative::Ads {

/// False, with a log line, for a text far longer than any honest answer.
bool HasSaneSize(std::string_view text);
/// The text, or the empty one in place of a text without a sane size.
std::string UnlessHuge(std::string text);
/// {"key":array}, as a record expects the SDK's bare lists.
std::string WrapList(std::string_view key, std::string_view array);
void LogUnreadable(std::string_view text);
/// A flag as the log writes it.
constexpr std::string_view TrueOrFalse(bool value) { return value ? "True" : "False"; }

/// The record in a text from the SDK. An empty text is no record; nor is an unreadable one, which is logged.
template <class Record>
std::optional<Record> ReadSdkText(std::string_view text,
                                  std::optional<Record> (*read)(std::string_view) = engine::FromJson<Record>) {
  if (text.empty()) return std::nullopt;
  std::optional<Record> record = read(text);
  if (!record) LogUnreadable(text);
  return record;
}

}  // namespace DaxNative::Ads
