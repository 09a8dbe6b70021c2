#pragma once

#include "engine/input/Handlers.h"
#include "foundation/singletons/SingletonBehaviour.h"
#include "sdk_bridge/plain_ads/IADManager.h"

namespace DaxNative::Ads {

/// The part of a window by which it is dragged.
class WindowGrip final : public engine::Behaviour, public engine::DragHandler {
 public:
  static void Describe(engine::Fields<WindowGrip>& fields);

  void OnPrepareDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;

 private:
  engine::Ref<engine::SceneObject> window;
  engine::Vec3 gripOffset{0};
};

/// Plain ads without an ad network: every video counts as watched, and a full-screen ad is a placeholder window.
class BaseAdManager final : public DaxUtils::SingletonBehaviour<BaseAdManager>, public IADManager {
 public:
  void Init() override {}
  void LoadBannerAd() override {}
  void LoadFullscreenAd() override {}
  void LoadRewardVideoAd() override {}
  void ShowBannerAd() override {}
  void HideBannerAd() override {}
  void SetNoAdsState(bool state) override;
  /// Covers the screen and mutes the music until the player presses the window's button.
  void ShowFullscreenAd() override;
  void ShowFullscreenAd(engine::Callback<> onClosed) override { onClosed(); }
  void ShowRewardVideoAd() override {}
  void ShowRewardVideoAd(engine::Callback<bool> callback) override { callback(true); }
  void OnVideoStart(engine::Callback<> callback) override { callback(); }
  bool IsRewardVideoReady() override { return true; }

  bool isFullScreenAd() const { return static_cast<bool>(placeholder); }

 private:
  void CloseFullscreenAd();

  engine::Ref<engine::SceneObject> placeholder;
};

}  // namespace DaxNative::Ads
