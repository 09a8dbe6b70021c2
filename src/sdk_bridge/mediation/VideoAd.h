#pragma once

#include "sdk_bridge/mediation/VideoAdBridge.h"

namespace QOR {

/// One rewarded-video placement of the mediation. Its callbacks run on the main thread, for as long as it lasts.
class VideoAd final : public engine::Object {
 public:
  explicit VideoAd(int pid);

  void LoadAd() { bridge.Load(); }
  void PlayAdVideo() { bridge.PlayAd(); }
  bool IsAdPlayable() { return bridge.IsAdPlayable(); }

  void setVideoAdStart(VideoAdNormalCallback callback) { bridge.OnAdStart(slots->videoAdStart.Set(callback)); }
  void setVideoAdClick(VideoAdNormalCallback callback) { bridge.OnAdClick(slots->videoAdClick.Set(callback)); }
  void setVideoAdClose(VideoAdNormalCallback callback) { bridge.OnAdClose(slots->videoAdClose.Set(callback)); }
  void setVideoCompleted(VideoAdNormalCallback callback) {
    bridge.OnVideoCompleted(slots->videoAdCompleted.Set(callback));
  }
  void setVideoAdError(VideoAdErrorCallback callback) { bridge.OnAdError(slots->videoAdError.Set(callback)); }
  void setVideoAdEnd(VideoAdEndCallback callback) { bridge.OnAdEnd(slots->videoAdEnd.Set(callback)); }
  void setVideoAdPlayable(VideoAdNormalCallback callback) { bridge.OnAdPlayable(slots->videoAdPlayable.Set(callback)); }
  std::shared_ptr<const VideoAdCallbacks> callbacks() const { return slots; }

  /// Kept up only by a bridge that calls what it was handed; `IsAdPlayable` is right with any.
  bool isAdPlayable = false;

 private:
  IVideoAdBridge& bridge = VideoAdBridge::Instance();
  const std::shared_ptr<VideoAdCallbacks> slots = std::make_shared<VideoAdCallbacks>();
};

}  // namespace QOR
