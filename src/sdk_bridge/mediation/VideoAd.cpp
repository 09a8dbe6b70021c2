/*
 * Connects a new placement to the bridge, whose listener can already share the callback slots,
 * built before the constructor's body.
 */
#include "sdk_bridge/mediation/VideoAd.h"

namespace QOR {

VideoAd::VideoAd(int pid) {
  bridge.Create(pid, *this);
  const auto spent = [this](auto...) { isAdPlayable = false; };
  bridge.OnAdStart({this, spent});
  bridge.OnAdError({this, spent});
  bridge.OnAdEnd({this, spent});
  bridge.OnAdPlayable({this, [this] { isAdPlayable = true; }});
}

}  // namespace QOR
