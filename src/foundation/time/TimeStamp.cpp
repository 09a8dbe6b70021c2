/*
 * Converts millisecond stamps to days, ages and chrono types.
 */
#include "foundation/time/TimeStamp.h"

#include "engine/core/Runtime.h"

namespace DaxUtils::TimeStamp {

std::int64_t Now() { return engine::Time().localMillis(); }

// Integer division drops the part day: 86,399,999 ms is still day 0, and 86,400,000 ms is day 1.
int Days() { return static_cast<int>(Now() / MillisecondPerDay); }

std::int64_t GetTimeStampOffsetNow(std::int64_t timeStamp) { return Now() - timeStamp; }

std::chrono::milliseconds GetTimeSpan(std::int64_t timeStampMS) { return std::chrono::milliseconds{timeStampMS}; }

std::chrono::local_time<std::chrono::milliseconds> GetDateTime(std::int64_t timeStampMS) {
  // A default local_days is 1970-01-01 with no time zone attached, so no zone conversion takes
  // place.
  return std::chrono::local_days{} + GetTimeSpan(timeStampMS);
}

}  // namespace DaxUtils::TimeStamp
