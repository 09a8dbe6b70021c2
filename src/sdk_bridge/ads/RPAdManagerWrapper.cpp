/*
 * Hands out the one QORGetHBManager as an IRPAdManager, hiding its type.
 */
#include "sdk_bridge/ads/RPAdManagerWrapper.h"

#include "sdk_bridge/ads/QORGetHBManager.h"

namespace DaxNative::Ads {

IRPAdManager& RPAdManagerWrapper::Instance() { return QORGetHBManager::Instance(); }

}  // namespace DaxNative::Ads
