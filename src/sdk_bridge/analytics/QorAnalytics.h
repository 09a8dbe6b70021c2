/*
 * Gives two singleton reporters, one that forwards to the facade and one that discards what it
 * gets, a common base that limits chosen events to one report. The list of keys already reported
 * is loaded by a launch hook, extended by ReportOnce and saved after each new key. The base
 * decides whether such an event goes out, and the virtual Report decides how.
 */
#pragma once

#include <cstdint>
#include <map>

#include "foundation/singletons/SingletonBehaviour.h"
#include "sdk_bridge/analytics/EventCache.h"
#include "sdk_bridge/analytics/GameAnalyticsFacade.h"
#include "sdk_bridge/analytics/IAnalytics.h"

namespace DaxNative::Analytics {

/// What both reporters share: a list of once-only events of their own, under `T::kPreference`.
template <class T>
class Reporter : public DaxUtils::SingletonBehaviour<T>, public IAnalytics {
 public:
  /// A launch hook. It makes no scene object.
  static void LoadCache() { eventCache().Load(T::kPreference); }
  static void SaveCache() { eventCache().Save(T::kPreference); }

  // The key is listed before Report runs and saved after it. The silent reporter takes the same
  // steps, so its list grows although nothing is sent.
  void ReportOnce(const std::string& key) final {
    if (!eventCache().Add(key)) return;
    Report(key);
    SaveCache();
  }
  void SendEventWithName(const std::string&) final {}

 private:
  // A type nested in the template is a different one for each T, so each reporter gets a cache of
  // its own; asking for plain EventCache would make them share one.
  struct OwnCache : EventCache {};
  static EventCache& eventCache() { return engine::Single<OwnCache>(); }
};

/// The reporter that sends its events to the analytics service.
class QorAnalytics final : public Reporter<QorAnalytics> {
 public:
  // Names the stored list. It must differ from the other reporter's name, or both would save to
  // the same place.
  static constexpr std::string_view kPreference = "QorAnalytics";

  void HighestLevel(int level) override { Facade::HighestLevel(level); }
  void HighestScore(int score) override { Facade::HighestScore(score); }
  void LevelStart(int level) override { Facade::LevelStart(level); }
  void LevelFail(int level, int score) override { Facade::LevelFail(level, score); }
  void LevelComplete(int level, int score) override { Facade::LevelComplete(level, score); }
  void Report(const std::string& key) override { Facade::CustomerEvent(key); }
  void Report(const std::string& key, int value) override { Facade::CustomerEvent(key, value); }
  void TimerStart(const std::string& key) override;
  void TimerEnd(const std::string& key) override;

 private:
  using Facade = QOR::GameAnalyticsFacade;

  std::map<std::string, std::int64_t> timeSpanDic;  // when each timer started
};

/// The reporter that sends nothing.
class BaseAnalytics final : public Reporter<BaseAnalytics> {
 public:
  static constexpr std::string_view kPreference = "BaseAnalytics";

  void HighestLevel(int) override {}
  void HighestScore(int) override {}
  void LevelStart(int) override {}
  void LevelFail(int, int) override {}
  void LevelComplete(int, int) override {}
  void Report(const std::string&) override {}
  void Report(const std::string&, int) override {}
  void TimerStart(const std::string&) override {}
  void TimerEnd(const std::string&) override {}
};

}  // namespace DaxNative::Analytics
