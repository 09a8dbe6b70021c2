#include "reward/controllers/RewardController.h"

#include "foundation/windows/UIManager.h"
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

constexpr float kFarthestBurst = 200;
constexpr float kFlightTime = 1;

}  // namespace

void RewardController::Listen() {
  mIsListening = true;
  RBEventManager::Addlistener(RBEvents::ADRBSucc, this, &RewardController::ADShow_RedBag);
  RBEventManager::Addlistener(RBEvents::FRBServer_RedPackerReward_Ad_Show, this,
                              &RewardController::FRBServerReward_Gain);
  RBEventManager::Addlistener(RBEvents::AdLoadingState, this, &RewardController::AdLoadingState);
  RBEventManager::Addlistener(RBEvents::Relogin_Trigger, this, &RewardController::Relogin_Trigger);
  RBEventManager::Addlistener(RBEvents::LoginExit_Trigger, this, &RewardController::LoginExit_Trigger);
  RBEventManager::Addlistener(RBEvents::InstallAppCheck, this, &RewardController::InstallAppCheck);
}

void RewardController::OnDisable() {
  mIsListening = false;
  RBEventManager::RemoveTarget(*this);
}

void RewardController::ADShow_RedBag() {
  if (RBManager::I().IsRBAd()) PayVideo();
}

void RewardController::ShowGain(bool isReal) {
  const bool wasOpen = UIManager::Instance()->IsWindowOpen<UIRBGainRedBag>();
  UIRBGainRedBag& window = *UIManager::Instance()->OpenWindow<UIRBGainRedBag>();
  if (!wasOpen) return window.Open(isReal);
  isReal ? window.RefreshTrueData() : window.RefreshFalseData();
}

void RewardController::AskForServerReward() {
  FRBManagerServer& server = FRBManagerServer::I();
  if (!server.isOpen) return;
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
  if (RBManager::I().IsNeedInstallApk()) UIManager::Instance()->OpenWindow<UIRBDownloadReward>()->Open();
}

void RewardController::CreatePool(std::string_view poolName) {
  poolFactory = PoolFactory(object(), "Pool");
  poolFactory.CreatePool(poolName, 1);
}

UIRBFlyItem* RewardController::TakeEmitter(const Shower& shower, SceneObject* parent) {
  SceneObject* host = poolFactory.GetObjectFromPool(shower.pool, shower.cacheLimit);
  if (!host) return nullptr;
  host->SetParent(parent, Keep::Local);
  host->transform().setLocalPosition(Vec3{0});
  const Ref emitter = host->Get<UIRBFlyItem>();
  emitter->onFinished = {this, [this, emitter, pool = shower.pool] { PutTarget(pool, emitter->object()); }};
  emitter->radiusMin = shower.nearestBurst;
  emitter->radiusMax = kFarthestBurst;
  return emitter;
}

void RewardController::Launch(UIRBFlyItem& emitter, const Shower& shower, Vec3 from, Vec3 to) {
  emitter.Emit(from, to, Random().Int(shower.fewestCoins, shower.mostCoins + 1), kFlightTime);
}

void RewardController::PutTarget(std::string_view poolName, SceneObject& goTarget) {
  poolFactory.PutObject(&goTarget, poolName);
}

}  // namespace RBSDKWrapper
