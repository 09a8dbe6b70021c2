/*
 * Guards, wraps and logs the raw text of SDK answers before or after it is decoded.
 */
#include "sdk_bridge/records/SdkText.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace DaxNative::Ads {
namespace {

// The longest honest answer is a list of apps with their icons.
constexpr std::size_t kLongestText = 2 << 20;

}  // namespace

// The limit is 2 << 20 = 2097152 bytes, and a text of exactly that size still passes.
bool HasSaneSize(std::string_view text) {
  if (text.size() <= kLongestText) return true;
  engine::LogError(fmt::format("Dropped an SDK answer of {} bytes: it is too long", text.size()));
  return false;
}

std::string UnlessHuge(std::string text) { return HasSaneSize(text) ? std::move(text) : std::string(); }

// Doubled braces print as single ones, and both arguments go in unescaped: "data" and "[1]" give
// {"data":[1]}, so `array` must already be valid JSON.
std::string WrapList(std::string_view key, std::string_view array) { return fmt::format("{{\"{}\":{}}}", key, array); }

void LogUnreadable(std::string_view text) {
  engine::LogError(fmt::format("Dropped an SDK answer of {} bytes: it is not the JSON expected", text.size()));
}

}  // namespace DaxNative::Ads
