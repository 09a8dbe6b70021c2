#include "sdk_bridge/SdkBridgeTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scenes.h"
#include "sdk_bridge/ads/QORGetHBManager.h"
#include "sdk_bridge/threading/Loom.h"
#include "sdk_bridge/wechat/WeChatDataManager.h"

void RegisterSdkBridgeTypes(engine::TypeRegistry& types) {
  using namespace DaxNative::Ads;
  types.Add<QOR::Loom, QORGetHBManager, WeChatDataManager>();
  engine::Single<engine::Scenes>().afterFirstScene.Add(WeChatDataManager::Init);
}
