/*
 * Gets the analytics bridge by host, from the silent GABridge or GABridgeAndroid, which finds its
 * Java class when constructed.
 */
#include "sdk_bridge/analytics/GABridge.h"

#include "sdk_bridge/platform/BridgeChoice.h"

namespace QOR {

IGABridge& GABridge::Instance() { return ChosenBridge<GABridge>(); }

std::unique_ptr<IGABridge> GABridge::createInstance() { return BridgeForHost<GABridge, GABridgeAndroid>(); }

GABridgeAndroid::GABridgeAndroid()
    : clzGAWrapper(engine::Single<engine::Java>().FindClass("com.logevent.ga.GameAnalyticsWrapper")) {}

}  // namespace QOR
