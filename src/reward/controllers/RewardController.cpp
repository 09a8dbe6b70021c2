/*
 * Turns the events of the red-bag bus into windows and server requests for whichever controller
 * listens, and flies coins from pooled emitters. A watched video arrives in ADShow_RedBag and goes
 * to the subclass's PayVideo, which either shows the gain at once or asks the server. In the
 * second case the answer comes back as a later event that opens the same window. The static
 * questions about a video's payout are answered through the listening controller, found by Payer.
 */
#include "reward/controllers/RewardController.h"

#include "foundation/windows/UIManager.h"
#include "reward/controllers/FRBCtrl.h"
#include "reward/controllers/RBCtrl.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/events/RBEventManager.h"
#include "reward/gains/UIRBGainRedBag.h"
#include "reward/hub/RBManager.h"
#include "reward/login/LoginAlerts.h"
#include "reward/promotions/UIRBDownloadReward.h"
#include "reward/tips/UIAdLoadingTip.h"

namespace RBSDKWrapper {

using namespace engine;

namespace {

// Shared by every flight style, so a style's `nearestBurst` has to stay below it. RBCtrl's coins
// burst between 50 and 200.
constexpr float kFarthestBurst = 200;
constexpr float kFlightTime = 1;

}  // namespace

void RewardController::Listen() { SetListening(true); }

void RewardController::OnDisable() { SetListening(false); }

// One list serves both adding and removing, so a listener entered here can't be forgotten on
// disabling. The flag is kept in step because Payer relies on it.
void RewardController::SetListening(bool isOn) {
  mIsListening = isOn;
  RBEventManager::Setlistener(isOn, RBEvents::ADRBSucc, this, &RewardController::ADShow_RedBag);
  // FRBServerCtrl raises this once the server has paid for a video without refusing.
  RBEventManager::Setlistener(isOn, RBEvents::FRBServer_RedPackerReward_Ad_Show, this,
                              &RewardController::FRBServerReward_Gain);
  RBEventManager::Setlistener(isOn, RBEvents::AdLoadingState, this, &RewardController::AdLoadingState);
  RBEventManager::Setlistener(isOn, RBEvents::Relogin_Trigger, this, &RewardController::Relogin_Trigger);
  RBEventManager::Setlistener(isOn, RBEvents::LoginExit_Trigger, this, &RewardController::LoginExit_Trigger);
  RBEventManager::Setlistener(isOn, RBEvents::InstallAppCheck, this, &RewardController::InstallAppCheck);
}

// RBCtrl is asked first and wins if both listen. A controller that exists but doesn't listen is
// passed over like a missing one. The pointer is meant for immediate use, since it doesn't hold on
// to the controller.
const RewardController* RewardController::Payer() {
  if (const Ref<RBCtrl> real = RBCtrl::I(); real && real->isListening()) return real.get();
  if (const Ref<FRBCtrl> other = FRBCtrl::I(); other && other->isListening()) return other.get();
  return nullptr;
}

bool RewardController::IsVideoForPayout() {
  const RBManager& hub = RBManager::I();
  // A withdrawal video counts whichever controller listens, even if none does.
  if (hub.IsTargetAd(RBAdType::RedBagWithdraw) || hub.IsTargetAd(RBAdType::FRedBagWithdraw)) return true;
  const RewardController* payer = Payer();
  return payer && payer->IsPaidByServer() && hub.IsRBAd() && FRBManagerServer::I().isOpen;
}

bool RewardController::IsRedBagVideoPaidByServer() {
  const RewardController* payer = Payer();
  return payer ? payer->IsPaidByServer() : !RBManager::I().isOpen;
}

void RewardController::ADShow_RedBag() {
  // The success event alone isn't enough: a video from any other ad point pays nothing here.
  if (RBManager::I().IsRBAd()) PayVideo();
}

void RewardController::ShowGain(bool isReal) {
  // Has to be asked before OpenWindow, after which a fresh window could no longer be told from one
  // already up. An open window gets its data refreshed instead of being opened a second time.
  const bool wasOpen = UIManager::Instance()->IsWindowOpen<UIRBGainRedBag>();
  UIRBGainRedBag& window = *UIManager::Instance()->OpenWindow<UIRBGainRedBag>();
  if (!wasOpen) return window.Open(isReal);
  isReal ? window.RefreshTrueData() : window.RefreshFalseData();
}

void RewardController::AskForServerReward() {
  FRBManagerServer& server = FRBManagerServer::I();
  if (!server.isOpen) return;
  // Set before the request, because FRBServerCtrl reads it when the answer comes in and opens the
  // gain window only for `Ad`.
  server.rewardState = E_FRBServerState::Ad;
  server.GetRedPacketReward();
}

void RewardController::AdLoadingState(bool isLoading) {
  const Ref tip = UIManager::Instance()->GetWindow<UIAdLoadingTip>(isLoading);
  isLoading ? tip->Open() : tip->Close();
}

void RewardController::Relogin_Trigger(const std::string& msgTip) {
  UIManager::Instance()->OpenWindow<UIReloginAlert>()->Open(msgTip);
}

void RewardController::LoginExit_Trigger() { UIManager::Instance()->OpenWindow<UIRBIIIegalDeviceTips>()->Open(); }

void RewardController::InstallAppCheck() {
  // UIAlertOpen raises this check when the last counted dialog closes, so the offer doesn't cover
  // another such dialog.
  if (RBManager::I().IsNeedInstallApk()) UIManager::Instance()->OpenWindow<UIRBDownloadReward>()->Open();
}

// Must run before the first Fly, which takes its emitters from this pool.
void RewardController::CreatePool(const FlightStyle& style) {
  poolFactory = PoolFactory(object(), "Pool");
  poolFactory.CreatePool(style.poolName, 1);
}

bool RewardController::Fly(const FlightStyle& style, Vec3 posBegin, Vec3 posEnd, SceneObject* parent,
                           const Sprite* sprite, UIRBFlyItem::SpawnType spawnType, Callback<SceneObject&> onLanded) {
  SceneObject* host = poolFactory.GetObjectFromPool(style.poolName, style.mostEmitters);
  if (!host) return false;
  // A pooled emitter may still hang under the parent of its last flight, so it is moved and
  // centred anew each time.
  host->SetParent(parent, Keep::Local);
  host->transform().setLocalPosition(Vec3{0});

  const Ref emitter = host->Get<UIRBFlyItem>();
  emitter->spawnType = spawnType;
  emitter->radiusMin = style.nearestBurst;
  emitter->radiusMax = kFarthestBurst;
  emitter->onActEnd = std::move(onLanded);
  // The lambda keeps only a view of the pool's name, so the text behind `poolName` must outlive
  // the flight. A string literal, as in RBCtrl's style, does.
  emitter->onFinished = {this, [this, emitter, pool = style.poolName] { PutTarget(pool, emitter->object()); }};
  emitter->ShowPicture(sprite);
  // Comes last, since the emitter needs its callbacks, radii and picture before it starts. The
  // upper bound is exclusive, hence the 1 added: RBCtrl's style asks for Int(8, 15) and gets 8 to
  // 14 coins.
  emitter->Emit(posBegin, posEnd, Random().Int(style.fewestCoins, style.mostCoins + 1), kFlightTime);
  return true;
}

void RewardController::PutTarget(std::string_view poolName, SceneObject& goTarget) {
  poolFactory.PutObject(&goTarget, poolName);
}

}  // namespace RBSDKWrapper
