#pragma once

#include <string>

#include "sdk_bridge/records/WithDrawMissionData.h"

/// What stands between the player and an entry of the server balance, once the balance itself is there.
class EntryConditions {
 public:
  explicit EntryConditions(const DaxNative::Ads::WithDrawJsonMissionFalseData& entry) : entry(entry) {}

  /// Made from an item of the SDK's own list. No other entry is ever paid out.
  bool isSpecial() const;
  int loginDays() const;
  int missingLoginDays() const;
  bool lacksLevel() const;
  int missingVideos() const;

  /// Tells of the first thing that is missing; empty when nothing is. The advice is for a player who is offered a
  /// video button, or for one who is not.
  std::string Obstacle(bool hasVideoButton = true) const;

 private:
  DaxNative::Ads::WithDrawJsonMissionFalseData entry;
};

/// Asks for the video after which the withdraw window sends its selection, from the real balance or else from the
/// server's. While a withdrawal awaits its answer, only tells the player so.
void ShowWithdrawVideo(bool isReal, int dotType);
