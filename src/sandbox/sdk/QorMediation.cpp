/*
 * Plays the part of a rewarded video SDK, with a listener and a loaded mark for each placement id.
 * `Load` sets the mark and answers at once; `Show` uses it up and leaves the listener in a waiting
 * slot. `ShowWaitingVideo` later empties that slot, starts the video, and has the worker report
 * its end. One mutex guards the placements and the slot, because the two sides run on different
 * threads.
 */
#include "sandbox/sdk/QorMediation.h"

#include "sandbox/screen/SandboxScreen.h"
#include "sandbox/sdk/Worker.h"

namespace sandbox {

using namespace engine;

namespace {

void TellError(const JavaObject& listener, int code) {
  auto error = std::make_shared<JavaProxy>("com.qor.AdError");
  error->Define("getErrorCode", [code] { return code; });
  listener.Call("onError", JavaObject(error));
}

// A skipped video still gets `onEnd` and `onClose`; only `onCompleted` depends on watching to the
// end.
void TellEnd(const JavaObject& listener, bool isWatched) {
  auto result = std::make_shared<JavaProxy>("com.qor.AdResult");
  result->Define("isSuccessfulView", [isWatched] { return isWatched; });
  result->Define("isCallToActionClicked", [] { return false; });
  if (isWatched) listener.Call("onCompleted");
  listener.Call("onEnd", JavaObject(result));
  listener.Call("onClose");
}

}  // namespace

QorMediation::QorMediation(const SandboxSettings& settings)
    : JavaProxy("com.mediation.QorMediation"), videoSeconds(settings.videoSeconds), videoFails(settings.videoFails) {
  Define("setRewardedVideoListener", [this](int pid, const JavaObject& listener) {
    const std::scoped_lock lock(mutex);
    placements[pid].listener = listener;
  });
  Define("init", [](int /*pid*/, int /*adKind*/) {});
  Define("loadRewardedVideo", [this](int pid) { Load(pid); });
  Define("showRewardedVideo", [this](int pid) { Show(pid); });
  Define("isRewardedVideoAvailable", [this](int pid) {
    const std::scoped_lock lock(mutex);
    return placements[pid].isLoaded;
  });
}

// Returns a copy so that `Load` and `Show` can call the listener with the mutex free. A callback
// that came back in on the same thread would otherwise wait for a lock its own thread holds. An
// unknown id gets a fresh placement, with a null listener.
QorMediation::Placement QorMediation::SetLoaded(int pid, bool isLoaded) {
  const std::scoped_lock lock(mutex);
  Placement& placement = placements[pid];
  return {placement.listener, std::exchange(placement.isLoaded, isLoaded)};
}

void QorMediation::Load(int pid) {
  const JavaObject listener = SetLoaded(pid, !videoFails).listener;
  if (videoFails) return TellError(listener, kNoFill);
  listener.Call("onPlayable");
}

void QorMediation::Show(int pid) {
  // Reading and clearing the mark under one lock makes each load good for one show; a second show
  // without a load ends in `kNotLoaded`.
  const auto [listener, wasLoaded] = SetLoaded(pid, false);
  if (!wasLoaded) return TellError(listener, kNotLoaded);
  listener.Call("onStart");
  // Filled only after `onStart` has been called, so the main thread cannot pick the video up
  // before that.
  const std::scoped_lock lock(mutex);
  waitingListener = listener;
}

void QorMediation::ShowWaitingVideo(SandboxScreen& screen, Worker& worker) {
  const std::scoped_lock lock(mutex);
  if (!waitingListener) return;
  // Emptying the slot keeps the next call from starting the same video again. The callback owns
  // its listener but only refers to `worker`, which must outlive the video.
  const auto ended = [&worker, listener = std::exchange(waitingListener, {})](bool isWatched) {
    worker.Post([listener, isWatched] { TellEnd(listener, isWatched); });
  };
  screen.PlayVideo(videoSeconds, {&screen, ended});
}

}  // namespace sandbox
