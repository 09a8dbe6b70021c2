/*
 * Shows the prize of a turntable spin, with the server deciding the amount. Open sends the request
 * and leaves the amount blank; the answer arrives as an event, whose handler reads coinChangeData.
 * A prize fills in the text and waits for the player to close the window, which flies the coins,
 * while a refusal closes it and calls back to the opener.
 */
#include "reward/extras/UIFRBExtraGainRB.h"

#include <utility>

#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "reward/economy/FRBManager.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/events/RBEventManager.h"
#include "reward/gains/CoinFlight.h"
#include "reward/hub/RBManager.h"

using namespace engine;
using namespace RBSDKWrapper;

void UIFRBExtraGainRB::Describe(Fields<UIFRBExtraGainRB>& fields) {
  fields.Inherit<RewardDialog>()
      .Add("txtRB", &UIFRBExtraGainRB::txtRB)
      .Add("txtNeedGameTimes", &UIFRBExtraGainRB::txtNeedGameTimes)
      .Add("spFRB", &UIFRBExtraGainRB::spFRB);
}

void UIFRBExtraGainRB::OnEnable() {
  RBEventManager::Addlistener(RBEvents::FRBExtraGainRB_DataChange, this, &UIFRBExtraGainRB::OnFRBExtraGainRB);
}

void UIFRBExtraGainRB::OnDisable() {
  RBEventManager::Removelistener(RBEvents::FRBExtraGainRB_DataChange, this, &UIFRBExtraGainRB::OnFRBExtraGainRB);
}

void UIFRBExtraGainRB::Open(Callback<> refused) {
  onRefused = std::move(refused);
  OpenDialog();
  FRBManager::I().GetPassLvAdCoins();  // only to count the spin in the local economy
  txtRB->setText("");
  // Set before the request goes out, so that the state already says Turntable when the reward is
  // asked for.
  FRBManagerServer::I().rewardState = E_FRBServerState::Turntable;
  FRBManagerServer::I().GetRedPacketReward();
  txtNeedGameTimes->setText(std::to_string(FRBManager::I().GetExtraWithdrawNeedGameTimes().needed));
}

void UIFRBExtraGainRB::OnFRBExtraGainRB() {
  const auto& prize = FRBManagerServer::I().coinChangeData;
  // The event has no argument, and the data may have been cleared by the time it comes.
  if (!prize) return;
  if (!prize->isRefusal()) return txtRB->setText(RBManager::SwitchCoinsToMoney(prize->number));
  if (!isShowing()) return;
  // The player has been told why; nothing was won, so nothing is shown as won or flies.
  FRBManagerServer::I().ClearCoinChangeData();
  CloseDialog();
  // Emptied before it is called, so one refusal cannot give the spin back twice.
  std::exchange(onRefused, {})();
}

void UIFRBExtraGainRB::Close() {
  // Keeps a second click from flying the coins again.
  if (!isShowing()) return;
  // Once the player has closed the window, the opener is no longer to be told of a refusal.
  onRefused = {};
  FRBManagerServer::I().ClearCoinChangeData();
  CloseDialog();
  FlyCoinsToBalance(*this, 0, spFRB, E_FlyItemTag::FRB);
}

void UIFRBExtraGainRB::OnBtnClick(SceneObject& trsTarget) {
  PlayClick();
  if (trsTarget.name() == "btnContinue" || trsTarget.name() == "btnClose") Close();
}
