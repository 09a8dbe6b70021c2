#pragma once

#include "sdk_bridge/ads/RPAdManagerWrapper.h"

namespace RBSDKWrapper {

/// The reward layer's road to the SDK.
inline DaxNative::Ads::IRPAdManager& Sdk() { return DaxNative::Ads::RPAdManagerWrapper::Instance(); }

}  // namespace RBSDKWrapper
