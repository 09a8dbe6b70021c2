/*
 * Makes the bridge's component types known to the engine's type registry, then hands the launch
 * hooks of its data and analytics classes to the scene system. No hook is run here.
 */
#include "sdk_bridge/SdkBridgeTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scenes.h"
#include "sdk_bridge/ads/QORGetHBManager.h"
#include "sdk_bridge/analytics/QorAnalytics.h"
#include "sdk_bridge/device/BaseSocial.h"
#include "sdk_bridge/device/VibrationController.h"
#include "sdk_bridge/offline/BaseRPAdManager.h"
#include "sdk_bridge/plain_ads/BaseAdManager.h"
#include "sdk_bridge/red_packet/LotteryData.h"
#include "sdk_bridge/red_packet/RedpacketManager.h"
#include "sdk_bridge/red_packet/windows/UIDailyBoard.h"
#include "sdk_bridge/red_packet/windows/UIGetMoney.h"
#include "sdk_bridge/red_packet/windows/UIGetRedpacket.h"
#include "sdk_bridge/red_packet/windows/UIQuestBoard.h"
#include "sdk_bridge/red_packet/windows/UIWithdraw.h"
#include "sdk_bridge/threading/Loom.h"
#include "sdk_bridge/wechat/WeChatDataManager.h"

void RegisterSdkBridgeTypes(engine::TypeRegistry& types) {
  using namespace DaxNative;
  using namespace Ads;
  using namespace Analytics;
  using namespace RedPacket;
  // A component missing from these three lists is not registered by this function. The namespaces
  // opened above allow the short names.
  types.Add<QOR::Loom, QORGetHBManager, WeChatDataManager, BaseRPAdManager, BaseAdManager, WindowGrip>();
  types.Add<QorAnalytics, BaseAnalytics, Vibrations::VibrationController, Social::BaseSocial>();
  types.Add<UIGetRedpacket, UIGetMoney, UIDailyBoard, UIQuestBoard, UIWithdraw, UIMoneySelectionTab>();

  // The braced list needs one common type, so a hook with a different signature will not compile
  // here. The hooks are added in the order written, `LotteryData::Init` first.
  for (auto hook : {LotteryData::Init, RedpacketManager::AutoInitData, BaseAnalytics::LoadCache,
                    QorAnalytics::LoadCache, WeChatDataManager::Init}) {
    // Nothing checks for hooks added earlier, so a second call of this function would add all five
    // again.
    engine::Single<engine::Scenes>().afterFirstScene.Add(hook);
  }
}
