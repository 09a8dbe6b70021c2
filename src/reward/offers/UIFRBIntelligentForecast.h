#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reward/dialogs/RewardDialog.h"

namespace engine {
class Text;
}

/// Stands in front of an ad in place of an offer: it shows a promise, asks for the ad and closes itself.
class UIFRBIntelligentForecast final : public RewardDialog {
 public:
  static void Describe(engine::Fields<UIFRBIntelligentForecast>& fields);

  UIFRBIntelligentForecast();

  /// With the real red bags off and the IBU flag on, the player gets this window wherever an offer is due.
  static bool ReplacesOffers();

  /// `fullScreenAdType` is an ad point of RBAdType.
  void Open(std::string_view fullScreenAdType);
  void RefreshDesc(std::string_view fullScreenAdType);
  void Close();

 private:
  engine::Routine ShowFullScreenAd(std::string fullScreenAdType);

  engine::Ref<engine::Text> txtDesc;
  bool mIsFullScreenAd_passLv = false;
  /// The ad points that always get a rewarded video.
  std::vector<std::string> videoArr;
};
