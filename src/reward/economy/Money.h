#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace RBSDKWrapper {

inline constexpr int kCoinsPerCent = 100;
inline constexpr int kCentsPerYuan = 100;
inline constexpr int kCoinsPerYuan = kCoinsPerCent * kCentsPerYuan;

/// The `itemType` of a withdraw item: which balance pays it.
inline constexpr int kRealItem = 1;
inline constexpr int kVirtualItem = 2;

/// The nearest value that an int holds.
constexpr int Saturate(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

}  // namespace RBSDKWrapper
