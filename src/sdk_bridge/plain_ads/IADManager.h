#pragma once

#include "engine/core/Callback.h"

namespace DaxNative::Ads {

/// The build's ad placements.
struct QorAdConfig {
  static constexpr int BANNER_PID = 100001;
  static constexpr int INTERSTITIAL_PID = 100002;
  static constexpr int VIDEO_PID = 100003;
};

/// Ads that have nothing to do with red bags. The game's own ads go through `IRPAdManager`.
class IADManager {
 public:
  virtual ~IADManager() = default;

  virtual void Init() = 0;
  /// Deprecated.
  virtual void LoadBannerAd() = 0;
  virtual void LoadFullscreenAd() = 0;
  virtual void LoadRewardVideoAd() = 0;
  virtual void ShowBannerAd() = 0;
  virtual void HideBannerAd() = 0;
  virtual void SetNoAdsState(bool state) = 0;
  virtual void ShowFullscreenAd() = 0;
  virtual void ShowFullscreenAd(engine::Callback<> onClosed) = 0;
  virtual void ShowRewardVideoAd() = 0;
  /// The callback is told whether the video was watched.
  virtual void ShowRewardVideoAd(engine::Callback<bool> callback) = 0;
  virtual void OnVideoStart(engine::Callback<> callback) = 0;
  virtual bool IsRewardVideoReady() = 0;
};

/// Where to get the plain ads.
struct AdManagerWrapper {
  static IADManager& Instance();
};

}  // namespace DaxNative::Ads
