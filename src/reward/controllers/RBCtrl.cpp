/*
 * Runs the real red-bag side of the game scene: it settles watched videos, flies coins to the
 * balances and gives two records their chance to save in each frame. The base class hears the
 * red-bag events and calls PayVideo and IsPaidByServer for the decisions made here. It listens
 * only if the hub was open on enabling, while the pool, the timers and the shared fields work
 * either way. Other code reaches them through I(), which OnCreate fills.
 */
#include "reward/controllers/RBCtrl.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/queue/CoroutineQueue.h"
#include "foundation/sound/AudioManager.h"
#include "game/E_AudioType.h"
#include "game/save/TimeRecord.h"
#include "reward/economy/FRBDataManager.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/events/RBEventManager.h"
#include "reward/hub/RBManager.h"
#include "reward/tips/UIRBTipsCtr.h"

namespace RBSDKWrapper {

using namespace engine;

namespace {

/// Before the HUD, which enters its anchors here and reads the switches that this controller refreshes.
constexpr int kStartOrder = -10;

constexpr float kCardAdDelay = 1;
// Far shorter than DelayShowObject's default wait, so the image is already clear when the fade-in
// starts.
constexpr float kFadeOutTime = 0.01f;
constexpr float kFadeInTime = 0.5f;

void RefreshBalance(E_FlyItemTag tag) {
  if (tag == E_FlyItemTag::RB) RBEventManager::Dispatcher(RBEvents::RB_Refresh);
  if (tag != E_FlyItemTag::FRB) return;
  Log("RBCtrl: FlyItem");
  RBEventManager::Dispatcher(RBEvents::FRB_Refresh);
}

void FadeImage(const SceneObject& object, float alpha, float seconds) {
  if (auto* image = object.Get<Image>()) tween::Fade(*image, alpha, seconds);
}

// The routine runs on the host that DelayShowObject was given, so the host's lifetime decides
// whether the target comes back.
Routine ShowLater(Ref<SceneObject> target, float seconds) {
  co_await Seconds(seconds);
  target->SetActive(true);
  FadeImage(*target, 1, kFadeInTime);
}

}  // namespace

void RBCtrl::Describe(Fields<RBCtrl>& fields) {
  fields.Add("trsEffectRoot", &RBCtrl::trsEffectRoot)
      .Add("canvasGame", &RBCtrl::canvasGame)
      .Add("passLvPopUpRedBagState", &RBCtrl::passLvPopUpRedBagState)
      .Add("passLvPopUpState", &RBCtrl::passLvPopUpState)
      .Add("isCardAdEnable", &RBCtrl::isCardAdEnable)
      .Add("rbConstOpenIntervalPg", &RBCtrl::rbConstOpenIntervalPg)
      .StartOrder(kStartOrder);
}

Ref<RBCtrl> RBCtrl::I() { return DaxUtils::InstanceSlot<RBCtrl>(); }

// The slot is filled before the hub is asked, so I() finds the controller and its shared fields
// even while real red bags are off.
void RBCtrl::OnCreate() {
  DaxUtils::InstanceSlot<RBCtrl>() = this;
  if (!RBManager::I().isOpen) return;
  RBManager::I().ToF();
  RBManager::I().RefreshDensityCfg();
}

// When this doesn't listen, RewardController::Payer passes over it and tries FRBCtrl.
void RBCtrl::OnEnable() {
  if (RBManager::I().isOpen) Listen();
}

void RBCtrl::OnStart() {
  // Created even with the hub closed, since FlyItem doesn't ask whether the hub is open and needs
  // the pool.
  CreatePool(kFlight);
  if (!RBManager::I().isOpen) return;
  RBManager::I().FristRequestWithdrawData([] { RBEventManager::Dispatcher(RBEvents::RequestWithDrawTaskState_Succ); });
}

void RBCtrl::OnUpdate() {
  CountDownCardAd();
  TimeRecord::I().CheckSave();
  FRBDataManager::I().CheckSave();
}

// Counts only while card ads are disabled. The timer is refilled when it runs out, not when the
// flag is cleared, so clearing the flag again halfway through doesn't prolong the wait.
void RBCtrl::CountDownCardAd() {
  if (isCardAdEnable) return;
  cardAdInterval -= Time().delta();
  if (cardAdInterval > 0) return;
  isCardAdEnable = true;
  cardAdInterval = kCardAdCoolDown;
}

void RBCtrl::setRbConstOpenInterval(int steps) {
  const int cap = RBManager::I().GetDensityCfgByType(RBManager::E_DensityType::OpenRB);
  mRBConstrOpenInterval = std::min(std::max(steps, 0), cap);
  // With a cap of 8, 2 steps give 0.25, and 10 steps are cut to 8 and give 1. A cap of 0 would
  // divide by zero, so the bag then counts as full.
  rbConstOpenIntervalPg = cap > 0 ? static_cast<float>(mRBConstrOpenInterval) / static_cast<float>(cap) : 1;
  RBEventManager::Dispatcher(RBEvents::RBConstOpenRBPg_Dirty);
}

bool RBCtrl::IsPaidByServer() const { return !RBManager::I().isOpen; }

void RBCtrl::PayVideo() {
  if (IsPaidByServer()) return AskForServerReward();
  // A missing change or a positive number opens the gain window. A negative number ends quietly.
  // Zero shows the tip, unless the server has gained a red packet.
  const auto& change = RBManager::I().coinsChangeData;
  if (!change || change->number > 0) return ShowGain(true);
  // A video that paid red packets alone has its window opened by the server's answer.
  if (change->number < 0 || FRBManagerServer::I().IsGainRedPacketReward()) return;
  UIRBTipsCtr::ShowMsg(UIRBTipsCtr::kTryAgainLater);
  // No window opens on this path, so the queue is told to go on right here.
  DaxUtils::CoroutineQueue::Instance().Resume();
}

void RBCtrl::FlyItem(Vec3 posBegin, Vec3 posEnd, SceneObject* parent, const Sprite* sprite,
                     UIRBFlyItem::SpawnType spawnType, E_FlyItemTag flyTag) {
  const auto onLanded = [flyTag](SceneObject&) { RefreshBalance(flyTag); };
  // Without a free emitter nothing flies, so the coin sound is left out too.
  if (!Fly(kFlight, posBegin, posEnd, parent, sprite, spawnType, {this, onLanded})) return;
  AudioManager::Instance().Play(E_AudioType::CoinFly, 1, true);
}

void RBCtrl::ForceCardAd() { StartRoutine(RBManager::I().ShowCardAd(kCardAdDelay, true)); }

void RBCtrl::DelayShowObject(Behaviour& host, SceneObject& goTarget, float dt) {
  goTarget.SetActive(false);
  FadeImage(goTarget, 0, kFadeOutTime);
  host.StartRoutine(ShowLater(goTarget, dt));
}

}  // namespace RBSDKWrapper
