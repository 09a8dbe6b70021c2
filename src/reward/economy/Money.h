#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace RBSDKWrapper {

inline constexpr int kCoinsPerCent = 100;
inline constexpr int kCentsPerYuan = 100;
inline constexpr int kCoinsPerYuan = kCoinsPerCent * kCentsPerYuan;

/// The `itemType` of a withdraw item: which balance pays it.
inline constexpr int kRealItem = 1;
inline constexpr int kVirtualItem = 2;
/// Its `status` while it has not been withdrawn: out of reach, or one that the SDK would pay out.
inline constexpr int kItemLocked = -1;
inline constexpr int kItemReady = 1;

/// The nearest value that an int holds.
constexpr int Saturate(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

/// Yuan with no more digits than it takes: "0.3", "30".
inline std::string PlainYuan(int cents) { return fmt::to_string(static_cast<double>(cents) / kCentsPerYuan); }

}  // namespace RBSDKWrapper
