/*
 * Ties `QorHB` to its two shared objects, the handlers and the bridge.
 */
#include "sdk_bridge/platform/QorHB.h"

#include "engine/core/Runtime.h"
#include "sdk_bridge/platform/QorRewardBridge.h"

namespace QOR {

QorCallbacks& QorHB::Callbacks() { return engine::Single<QorCallbacks>(); }

IQorRewardBridge& QorHB::Bridge() { return QorRewardBridge::Instance(); }

}  // namespace QOR
