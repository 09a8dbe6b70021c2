#pragma once

#include <cmath>
#include <cstdint>
#include <utility>

#include "foundation/time/TimeStamp.h"

namespace DaxNative::Ads {

/// Counts the hours of play, to the nearest one, for the anti-addiction check. Times are in milliseconds.
class PlayHours {
 public:
  void Start(std::int64_t now) { startTimeStamp = now; }

  /// Gives the count; true when it has changed since the last check. One that was never started starts now.
  bool Check(std::int64_t now, int& hours) {
    if (startTimeStamp == 0) Start(now);
    const auto elapsed = static_cast<std::int32_t>(now - startTimeStamp);
    hours = static_cast<int>(std::nearbyint(static_cast<float>(elapsed) / DaxUtils::TimeStamp::MillisecondPerHour));
    return std::exchange(hasCheckAntiAddictionCount, hours) != hours;
  }

 private:
  int hasCheckAntiAddictionCount = 0;
  std::int64_t startTimeStamp = 0;
};

}  // namespace DaxNative::Ads
