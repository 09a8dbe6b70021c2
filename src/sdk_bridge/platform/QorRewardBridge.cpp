/*
 * Picks the bridge for the host at the first `Instance()` in a runtime and returns that same one
 * from then on.
 */
#include "sdk_bridge/platform/QorRewardBridge.h"

#include "sdk_bridge/platform/BridgeChoice.h"
#include "sdk_bridge/platform/QorRewardBridgeAndroid.h"

namespace QOR {

IQorRewardBridge& QorRewardBridge::Instance() { return ChosenBridge<QorRewardBridge>(); }

std::unique_ptr<IQorRewardBridge> QorRewardBridge::createInstance() {
  return BridgeForHost<QorRewardBridge, QorRewardBridgeAndroid>();
}

}  // namespace QOR
