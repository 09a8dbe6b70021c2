#include "sdk_bridge/platform/QorRewardBridge.h"

#include "engine/core/Runtime.h"
#include "engine/java/Java.h"
#include "sdk_bridge/platform/QorRewardBridgeAndroid.h"

namespace QOR {
namespace {

struct ChosenBridge {
  const std::unique_ptr<IQorRewardBridge> bridge = QorRewardBridge::createInstance();
};

}  // namespace

IQorRewardBridge& QorRewardBridge::Instance() { return *engine::Single<ChosenBridge>().bridge; }

std::unique_ptr<IQorRewardBridge> QorRewardBridge::createInstance() {
  if (engine::Single<engine::Java>().isAvailable()) return std::make_unique<QorRewardBridgeAndroid>();
  return std::make_unique<QorRewardBridge>();
}

}  // namespace QOR
