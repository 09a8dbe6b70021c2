/*
 * Picks the balance that won coins fly to, and starts the flight through RBCtrl. FlyCoinsToBalance
 * prefers the withdraw window's balance and FlyCoinsToHud goes straight to the HUD; both end in
 * FlyCoinsTo.
 */
#include "reward/gains/CoinFlight.h"

#include "foundation/windows/UIManager.h"
#include "reward/events/RBEventManager.h"
#include "reward/withdraw/UIRBWithdrawCash.h"

using namespace engine;
using namespace RBSDKWrapper;

namespace {

// With no target there is no flight, so the refresh event for that balance is sent directly
// instead.
void FlyCoinsTo(SceneObject* target, const Component& window, float lift, const Sprite* coin, E_FlyItemTag balance) {
  RBCtrl& controller = *RBCtrl::I();
  if (!target) {
    return RBEventManager::Dispatcher(balance == E_FlyItemTag::RB ? RBEvents::RB_Refresh : RBEvents::FRB_Refresh);
  }
  controller.FlyItem(window.transform().position() + Vec3{0, lift, 0}, target->transform().position(),
                     controller.trsEffectRoot, coin, UIRBFlyItem::SpawnType::Explode, balance);
}

}  // namespace

void FlyCoinsToBalance(const Component& window, float lift, const Sprite* coin, E_FlyItemTag balance) {
  const RBCtrl& controller = *RBCtrl::I();
  const bool isReal = balance == E_FlyItemTag::RB;
  SceneObject* target = isReal ? controller.trsRBRoot_WithdrawLayer : controller.trsFRBRoot_WithdrawLayer;
  // The withdraw window holds only the balances that were on when it first came up.
  if (!target || !UIManager::Instance()->IsWindowOpen<UIRBWithdrawCash>()) {
    // Reached when the withdraw window is closed too, since its balance object may still be set
    // then. The HUD object can itself be null, which FlyCoinsTo handles.
    target = isReal ? controller.trsRedBagRoot : controller.trsFRedBagRoot;
  }
  FlyCoinsTo(target, window, lift, coin, balance);
}

void FlyCoinsToHud(const Component& window, float lift, const Sprite* coin) {
  FlyCoinsTo(RBCtrl::I()->trsFRedBagRoot, window, lift, coin, E_FlyItemTag::FRB);
}
