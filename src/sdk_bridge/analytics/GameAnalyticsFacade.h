/*
 * Forwards each report to whatever bridge GABridge::Instance gives, so callers need no bridge
 * object.
 */
#pragma once

#include "sdk_bridge/analytics/GABridge.h"

namespace QOR {

/// The static face of the analytics bridge.
struct GameAnalyticsFacade {
  static void HighestLevel(int level) { GABridge::Instance().HighestLevel(level); }
  static void LevelStart(int level) { GABridge::Instance().LevelStart(level); }
  // Scores are int here but float in the bridge. Whole numbers are exact up to 16777216; 16777217
  // would arrive as 16777216.
  static void HighestScore(int score) { GABridge::Instance().HighestScore(static_cast<float>(score)); }
  static void LevelFail(int level, int score) { GABridge::Instance().LevelFail(level, static_cast<float>(score)); }
  static void LevelComplete(int level, int score) {
    GABridge::Instance().LevelComplete(level, static_cast<float>(score));
  }
  static void CustomerEvent(const std::string& key, int value) { GABridge::Instance().CustomerEvent(key, value); }
  static void CustomerEvent(const std::string& key) { GABridge::Instance().CustomerEvent(key); }
};

}  // namespace QOR
