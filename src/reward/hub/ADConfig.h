#pragma once

#include "engine/reflect/TypeInfo.h"

namespace RBSDKWrapper {

/// The build's ad settings: the data asset "GameADConfig".
struct ADConfig {
  bool gaming_state = false;
  int gaming_num = 0;
  bool passLv_state = false;
  int pasLv_interval = 0;
  bool passLv_close_interstitial_state = false;
  bool passLv_interstitial_state = false;
  int passLv_interstitial_interval = 0;
  bool banner_state = false;
  bool withdrawLayer_interstitial_state = false;
  int result_noWatchAd_continue_type = 0;
  bool isWithdrawPercentage = false;
  /// Whether the buttons that trade a video for a red bag are offered.
  bool isShowFreeRBState = false;

  static void Describe(engine::Fields<ADConfig>& fields);
};

}  // namespace RBSDKWrapper
