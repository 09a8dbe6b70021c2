#pragma once

#include <string>

namespace DaxNative::Analytics {

/// The event reporter of the red-packet module. The game's own reports go through `IRPAdManager::FunReprt`.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  virtual void HighestLevel(int level) = 0;
  virtual void HighestScore(int score) = 0;
  virtual void LevelStart(int level) = 0;
  virtual void LevelFail(int level, int score) = 0;
  virtual void LevelComplete(int level, int score) = 0;
  virtual void Report(const std::string& key) = 0;
  virtual void Report(const std::string& key, int value) = 0;
  /// Once for each installation.
  virtual void ReportOnce(const std::string& key) = 0;
  virtual void TimerStart(const std::string& key) = 0;
  /// Reports the milliseconds since the key's `TimerStart`, if it had one. The timer runs on.
  virtual void TimerEnd(const std::string& key) = 0;
  virtual void SendEventWithName(const std::string& key) = 0;
};

/// Where to get the reporter.
struct AnalyticsWrapper {
  static IAnalytics& Instance();
};

}  // namespace DaxNative::Analytics
