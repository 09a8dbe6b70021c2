#pragma once

#include "sdk_bridge/ads/IRPAdManager.h"

namespace DaxNative::Ads {

/// Where the game gets its reward manager.
struct RPAdManagerWrapper {
  /// The live manager, made on first use.
  static IRPAdManager& Instance();
};

}  // namespace DaxNative::Ads
