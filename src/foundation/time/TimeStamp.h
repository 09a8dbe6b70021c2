#pragma once

#include <chrono>
#include <cstdint>

/// Time stamps: milliseconds since 1970-01-01 on the local wall clock.
namespace DaxUtils::TimeStamp {

inline constexpr std::int64_t MillisecondPerSecond = 1000;
inline constexpr std::int64_t MillisecondPerMinute = 60 * MillisecondPerSecond;
inline constexpr std::int64_t MillisecondPerHour = 60 * MillisecondPerMinute;
inline constexpr std::int64_t MillisecondPerDay = 24 * MillisecondPerHour;

std::int64_t Now();
/// Whole days since 1970-01-01.
int Days();
/// How long ago that was.
std::int64_t GetTimeStampOffsetNow(std::int64_t timeStamp);

std::chrono::milliseconds GetTimeSpan(std::int64_t timeStampMS);
std::chrono::local_time<std::chrono::milliseconds> GetDateTime(std::int64_t timeStampMS);

}  // namespace DaxUtils::TimeStamp
