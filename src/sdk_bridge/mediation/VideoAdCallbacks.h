#pragma once

#include <atomic>

#include "engine/core/Callback.h"

namespace QOR {

using VideoAdNormalCallback = engine::Callback<>;
/// (isSuccessfulView, isCallToActionClicked)
using VideoAdEndCallback = engine::Callback<bool, bool>;
/// (the error code)
using VideoAdErrorCallback = engine::Callback<int>;

/// A callback of the main thread, of which any thread may ask whether it is set.
template <class Callback>
class CallbackSlot {
 public:
  bool isSet() const { return mIsSet; }
  const Callback& get() const { return callback; }
  const Callback& Set(Callback next) {
    mIsSet = static_cast<bool>(next);
    return callback = std::move(next);
  }

 private:
  Callback callback;
  std::atomic<bool> mIsSet = false;
};

/// The callbacks of one placement. Its Java listener shares them, and may outlive it.
struct VideoAdCallbacks {
  CallbackSlot<VideoAdNormalCallback> videoAdStart;
  CallbackSlot<VideoAdNormalCallback> videoAdClick;
  CallbackSlot<VideoAdNormalCallback> videoAdClose;
  CallbackSlot<VideoAdNormalCallback> videoAdCompleted;
  CallbackSlot<VideoAdErrorCallback> videoAdError;
  CallbackSlot<VideoAdEndCallback> videoAdEnd;
  CallbackSlot<VideoAdNormalCallback> videoAdPlayable;
};

}  // namespace QOR
