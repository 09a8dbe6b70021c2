#include "reward/controllers/FRBCtrl.h"

#include "foundation/singletons/Singleton.h"
#include "foundation/windows/UIManager.h"
#include "reward/controllers/RBCtrl.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/events/RBEventManager.h"
#include "reward/gains/UIRBGainRedBag.h"
#include "reward/tips/UIAdLoadingTip.h"

namespace RBSDKWrapper {

using namespace engine;

Ref<FRBCtrl> FRBCtrl::I() { return DaxUtils::InstanceSlot<FRBCtrl>(); }

void FRBCtrl::OnCreate() { DaxUtils::InstanceSlot<FRBCtrl>() = this; }

void FRBCtrl::OnEnable() {
  if (!RBCtrl::I() || !RBCtrl::I()->isListening()) Listen();
}

void FRBCtrl::OnStart() { CreatePool(kFlight); }

void FRBCtrl::PayVideo() {
  const FRBManagerServer& server = FRBManagerServer::I();
  if (!server.isOpen) return;
  // The server's last payout stays held until the gain window that shows it closes: an open window has counted it
  // already, so any other video asks the server for a payout of its own.
  const bool isUnshown = server.IsGainRedPacketReward() && !UIManager::Instance()->IsWindowOpen<UIRBGainRedBag>();
  isUnshown ? ShowGain(false) : AskForServerReward();
}

void FRBCtrl::AdLoadingState(bool /*isLoading*/) { UIManager::Instance()->GetWindow<UIAdLoadingTip>(false)->Close(); }

void FRBCtrl::FlyItem(Vec3 posBegin, Vec3 posEnd, SceneObject* parent, const Sprite* sprite,
                      UIRBFlyItem::SpawnType spawnType) {
  const auto onLanded = [](SceneObject&) { RBEventManager::Dispatcher(RBEvents::RB_Refresh); };
  Fly(kFlight, posBegin, posEnd, parent, sprite, spawnType, {this, onLanded});
}

}  // namespace RBSDKWrapper
