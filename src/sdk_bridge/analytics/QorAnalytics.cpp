/*
 * Measures named durations in UTC milliseconds: starting a key stores or overwrites its time, and
 * ending it logs and reports the difference.
 */
#include "sdk_bridge/analytics/QorAnalytics.h"

#include <fmt/format.h>

#include <utility>

namespace DaxNative::Analytics {

using namespace engine;

IAnalytics& AnalyticsWrapper::Instance() { return QorAnalytics::Instance(); }

void QorAnalytics::TimerStart(const std::string& key) { timeSpanDic[key] = Time().utcMillis(); }

void QorAnalytics::TimerEnd(const std::string& key) {
  // The entry stays after the report, so a second end measures from the same start.
  const auto start = timeSpanDic.find(key);
  if (start == timeSpanDic.end()) return;
  const std::int64_t duration = Time().utcMillis() - start->second;
  if (!std::in_range<int>(duration)) return;  // some 25 days: more than a report can hold
  Log(fmt::format("{}> duration>{}", key, duration));
  Report(key, static_cast<int>(duration));
}

}  // namespace DaxNative::Analytics
