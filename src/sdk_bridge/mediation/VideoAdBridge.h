#pragma once

#include <memory>

#include "engine/java/JavaObject.h"
#include "sdk_bridge/mediation/VideoAdCallbacks.h"

namespace QOR {

class VideoAd;

/// The way to the video mediation outside the program. It serves the placement that was created last.
class IVideoAdBridge {
 public:
  virtual ~IVideoAdBridge() = default;

  virtual void Create(int pid, VideoAd& videoAd) = 0;
  virtual void Load() = 0;
  virtual void PlayAd() = 0;
  virtual bool IsAdPlayable() = 0;
  virtual void OnAdEnd(const VideoAdEndCallback& callback) = 0;
  virtual void OnAdStart(const VideoAdNormalCallback& callback) = 0;
  virtual void OnAdClick(const VideoAdNormalCallback& callback) = 0;
  virtual void OnAdClose(const VideoAdNormalCallback& callback) = 0;
  virtual void OnVideoCompleted(const VideoAdNormalCallback& callback) = 0;
  virtual void OnAdError(const VideoAdErrorCallback& callback) = 0;
  virtual void OnAdPlayable(const VideoAdNormalCallback& callback) = 0;
};

/// The bridge that never has a video, and the place where the host's bridge is chosen.
class VideoAdBridge : public IVideoAdBridge {
 public:
  static IVideoAdBridge& Instance();
  static std::unique_ptr<IVideoAdBridge> createInstance();

  void Create(int, VideoAd&) override {}
  void Load() override {}
  void PlayAd() override {}
  bool IsAdPlayable() override { return false; }
  void OnAdEnd(const VideoAdEndCallback&) override {}
  void OnAdStart(const VideoAdNormalCallback&) override {}
  void OnAdClick(const VideoAdNormalCallback&) override {}
  void OnAdClose(const VideoAdNormalCallback&) override {}
  void OnVideoCompleted(const VideoAdNormalCallback&) override {}
  void OnAdError(const VideoAdErrorCallback&) override {}
  void OnAdPlayable(const VideoAdNormalCallback&) override {}
};

/// Drives the Java mediation on the activity's UI thread. It keeps no callbacks: its listener asks the placement.
class VideoAdBridgeAndroid final : public VideoAdBridge {
 public:
  VideoAdBridgeAndroid();

  void Create(int pid, VideoAd& videoAd) override;
  void Load() override { CallOnUiThread("loadRewardedVideo"); }
  void PlayAd() override { CallOnUiThread("showRewardedVideo"); }
  bool IsAdPlayable() override { return mediation.Call<bool>("isRewardedVideoAvailable", mPid); }

 private:
  void CallOnUiThread(const char* method) const;
  void RunOnUiThread(std::function<void()> action) const;

  const engine::JavaObject mediation;
  engine::JavaObject currentActivity;
  int mPid = 0;
};

}  // namespace QOR
