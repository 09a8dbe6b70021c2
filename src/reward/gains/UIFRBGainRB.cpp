/*
 * Shows a won amount briefly and closes by itself, without waiting for a click. Open sets the
 * text, sends the coins to the HUD, clears the server's pending change and starts the timer.
 */
#include "reward/gains/UIFRBGainRB.h"

#include <fmt/format.h>

#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "reward/economy/FRBManager.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/gains/CoinFlight.h"

using namespace engine;
using namespace RBSDKWrapper;

namespace {

constexpr float kRedPacketLift = 100;
constexpr float kShowTime = 1.7f;

}  // namespace

void UIFRBGainRB::Describe(Fields<UIFRBGainRB>& fields) {
  fields.Inherit<RewardDialog>().Add("txtValue", &UIFRBGainRB::txtValue).Add("spRB", &UIFRBGainRB::spRB);
}

void UIFRBGainRB::Open(int coins, bool /*isFullScreenAd_passLv*/) {
  OpenDialog();
  txtValue->setText(fmt::format("恭喜获得奖励+{}元", FRBManager::SwitchCoinsToMoney(coins)));
  FlyCoinsToHud(*this, kRedPacketLift, spRB);
  // The amount came in as an argument, so the text and the flight don't depend on this data.
  FRBManagerServer::I().ClearCoinChangeData();
  StartRoutine(CloseLater());
}

Routine UIFRBGainRB::CloseLater() {
  // Suspends only this routine, so the coins fly while the window stays up for 1.7 seconds.
  co_await Seconds(kShowTime);
  CloseDialog();
}
