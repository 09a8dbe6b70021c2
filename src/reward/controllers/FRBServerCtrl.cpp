/*
 * Links the game scene to the server red packets. At start it asks the server manager for the sign
 * task and the withdrawal items, and queues a new user's packet. Afterwards it turns each dirty
 * event into a narrower one: a video's reward goes on to the listening RewardController, which
 * opens the gain window, and a turntable's reward goes to that feature's own event. The manager's
 * `isOpen` is tested on enabling and again at start.
 */
#include "reward/controllers/FRBServerCtrl.h"

#include "engine/reflect/Enum.h"
#include "foundation/queue/CoroutineQueue.h"
#include "foundation/singletons/Singleton.h"
#include "foundation/windows/UIManager.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/events/RBEventManager.h"
#include "reward/gains/UIFRBSupriceGain.h"
#include "reward/hub/RBManager.h"

namespace RBSDKWrapper {

using namespace engine;
using DaxUtils::CoroutineQueue;

namespace {

/// Long enough for the HUD to queue the first level's order tip ahead of the packet.
constexpr float kNewUserPacketDelay = 0.1f;

}  // namespace

void FRBServerCtrl::Describe(Fields<FRBServerCtrl>& fields) { fields.Add("isSignPopUp", &FRBServerCtrl::isSignPopUp); }

Ref<FRBServerCtrl> FRBServerCtrl::I() { return DaxUtils::InstanceSlot<FRBServerCtrl>(); }

void FRBServerCtrl::OnCreate() { DaxUtils::InstanceSlot<FRBServerCtrl>() = this; }

void FRBServerCtrl::OnEnable() {
  if (!FRBManagerServer::I().isOpen) return;
  RBEventManager::Addlistener(RBEvents::FRBServer_RedPackerReward_Dirty, this, &FRBServerCtrl::OnRedPackerRewardDirty);
}

// Doesn't ask `isOpen`, so a switch turned off since OnEnable can't leave the listener behind.
void FRBServerCtrl::OnDisable() {
  RBEventManager::Removelistener(RBEvents::FRBServer_RedPackerReward_Dirty, this,
                                 &FRBServerCtrl::OnRedPackerRewardDirty);
}

void FRBServerCtrl::OnStart() {
  FRBManagerServer& server = FRBManagerServer::I();
  if (!server.isOpen) return;
  const RBManager& hub = RBManager::I();
  // The packet is cash, which white mode never shows.
  if (hub.IsNew() && !hub.IsWhite() && server.GetNewUserRedPacket() > 0) {
    CallLater(kNewUserPacketDelay, [this] { QueueNewUserPacket(); });
  }
  server.GetSignTask4Vexo();
  server.GetRedPacketWithdrawalItems();
}

void FRBServerCtrl::QueueNewUserPacket() {
  // The step is completed by the callback handed to the window, not by opening it. Without that
  // call the step would never be reported as done.
  const auto show = [this](CoroutineQueue::CheckCommand step) {
    UIManager::Instance()->OpenWindow<UIFRBSupriceGain>()->Open(FRBManagerServer::I().GetNewUserRedPacket(),
                                                                {this, [step] { step.Complete(); }});
  };
  CoroutineQueue::Global().Push({this, show});
}

void FRBServerCtrl::OnRedPackerRewardDirty() {
  Log("OnRedPackerRewardDirty: enter begin");
  const FRBManagerServer& server = FRBManagerServer::I();
  const bool isRefused = server.coinChangeData && server.coinChangeData->isRefusal();
  // A refusal goes on even though it gained nothing, because the turntable's window must still
  // hear of it.
  if (!server.IsGainRedPacketReward() && !isRefused) return;
  // Whoever asked for the reward set this beforehand, as AskForServerReward does with `Ad`. The
  // copy keeps both tests below on the same reason, even if a listener starts another request in
  // between.
  const E_FRBServerState reason = server.rewardState;
  Log("OnRedPackerRewardDirty: enter : " + EnumName(reason));
  // A refused video raises nothing here, so no gain window opens for it.
  if (reason == E_FRBServerState::Ad && !isRefused) {
    RBEventManager::Dispatcher(RBEvents::FRBServer_RedPackerReward_Ad_Show);
  }
  // The prize window closes on a refusal, so that the turntable's spin is not spent on it.
  if (reason == E_FRBServerState::Turntable) RBEventManager::Dispatcher(RBEvents::FRBExtraGainRB_DataChange);
}

}  // namespace RBSDKWrapper
