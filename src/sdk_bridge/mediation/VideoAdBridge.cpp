/*
 * Carries requests from a video placement to the Java mediation, and events back. Loading and
 * showing are posted as runnables to the activity's UI thread, while availability is asked
 * directly on the calling thread. Events reach a Java listener, which checks the placement's
 * slots, reads any Java results at once and queues the callback for the main thread. Create must
 * come before loading or showing, since it stores the activity and the placement id that they use.
 */
#include "sdk_bridge/mediation/VideoAdBridge.h"

#include "engine/java/JavaProxy.h"
#include "sdk_bridge/mediation/VideoAd.h"
#include "sdk_bridge/platform/BridgeChoice.h"
#include "sdk_bridge/threading/Loom.h"

namespace QOR {

using namespace engine;

namespace {

constexpr int kRewardedVideo = 1;

/// What the mediation calls on its own threads. It reads the Java results there, and queues the rest.
class VideoAdBridgeListenerProxy final : public JavaProxy {
 public:
  explicit VideoAdBridgeListenerProxy(VideoAd& videoAd)
      : JavaProxy("com.qor.VideoListener"), videoAd(videoAd), callbacks(videoAd.callbacks()) {
    Define("onStart", [this] { Relay(callbacks->videoAdStart); });
    Define("onClick", [this] { Relay(callbacks->videoAdClick); });
    Define("onClose", [this] { Relay(callbacks->videoAdClose); });
    Define("onCompleted", [this] { Relay(callbacks->videoAdCompleted); });
    Define("onPlayable", [this] { Relay(callbacks->videoAdPlayable); });
    Define("onEnd", [this](const JavaObject& adResult) {
      // Checked before the Java calls, so that an event nobody listens for costs none.
      if (!callbacks->videoAdEnd.isSet()) return;
      const bool isSuccessfulView = adResult.Call<bool>("isSuccessfulView");
      Relay(callbacks->videoAdEnd, isSuccessfulView, adResult.Call<bool>("isCallToActionClicked"));
    });
    Define("onError", [this](const JavaObject& error) {
      if (callbacks->videoAdError.isSet()) Relay(callbacks->videoAdError, error.Call<int>("getErrorCode"));
    });
  }

 private:
  template <class Slot, class... Values>
  void Relay(const Slot& slot, Values... values) const {
    if (!slot.isSet()) return;
    // The values are copied but the slot is only referred to, so a callback replaced before the
    // queue runs is the one called. The check of the owner skips events whose placement has gone
    // by then.
    queue->QueueOnMainThread([owner = videoAd, &slot, values...] {
      if (owner) slot.get()(values...);  // the slot lasts at least as long as its placement
    });
  }

  const Ref<VideoAd> videoAd;
  // Shared ownership keeps the check on a Java thread valid after the placement is destroyed.
  const std::shared_ptr<const VideoAdCallbacks> callbacks;
  const std::shared_ptr<MainThreadQueue> queue = Loom::Queue();
};

}  // namespace

IVideoAdBridge& VideoAdBridge::Instance() { return ChosenBridge<VideoAdBridge>(); }

std::unique_ptr<IVideoAdBridge> VideoAdBridge::createInstance() {
  return BridgeForHost<VideoAdBridge, VideoAdBridgeAndroid>();
}

VideoAdBridgeAndroid::VideoAdBridgeAndroid() : mediation(Single<Java>().FindClass("com.mediation.QorMediation")) {}

void VideoAdBridgeAndroid::Create(int pid, VideoAd& videoAd) {
  mPid = pid;
  currentActivity = Single<Java>().CurrentActivity();
  // The listener is made here, because only the main thread may ask for the queue.
  RunOnUiThread([mediation = mediation, pid, listener = NewJavaProxy<VideoAdBridgeListenerProxy>(videoAd)] {
    mediation.Call("setRewardedVideoListener", pid, listener);
    mediation.Call("init", pid, kRewardedVideo);
  });
}

void VideoAdBridgeAndroid::CallOnUiThread(const char* method) const {
  // The action holds its own copies and does not need the bridge when it runs. The method name is
  // a bare pointer, so it must outlast the call, as a string literal does.
  RunOnUiThread([mediation = mediation, method, pid = mPid] { mediation.Call(method, pid); });
}

void VideoAdBridgeAndroid::RunOnUiThread(std::function<void()> action) const {
  currentActivity.Call("runOnUiThread", NewJavaRunnable(std::move(action)));
}

}  // namespace QOR
