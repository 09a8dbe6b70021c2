/*
 * Makes the tip about tomorrow's coins come and go, alternating between two faces. Two countdowns
 * act as the state: at most one runs at a time, and when both have run out the next hidden phase
 * begins. The coin number, read at the start and after each ad reward event, switches the whole
 * cycle on or off.
 */
#include "reward/hud/UIPigTip.h"

#include "engine/ui/Text.h"
#include "reward/events/RBEventManager.h"
#include "reward/hub/RBManager.h"

using namespace engine;
using namespace RBSDKWrapper;

namespace {

constexpr float kShowTime = 5;
constexpr float kHideTime = 2;

}  // namespace

void UIPigTip::Describe(Fields<UIPigTip>& fields) {
  fields.Add("goRoot", &UIPigTip::goRoot)
      .Add("goMoneyRoot", &UIPigTip::goMoneyRoot)
      .Add("goTipRoot", &UIPigTip::goTipRoot)
      .Add("txtMoney", &UIPigTip::txtMoney);
}

void UIPigTip::OnStart() {
  ADShow_RedBag();
  // RefreshShow() turns the root on whatever the number is, so zero coins must be kept away from
  // it.
  if (coin > 0) RefreshShow();
}

void UIPigTip::OnEnable() { RBEventManager::Addlistener(RBEvents::ADRBSucc, this, &UIPigTip::ADShow_RedBag); }

void UIPigTip::OnDisable() { RBEventManager::Removelistener(RBEvents::ADRBSucc, this, &UIPigTip::ADShow_RedBag); }

void UIPigTip::OnUpdate() {
  // Without coins the countdowns stand still, and go on from there once coins arrive.
  if (coin <= 0) return;
  if (hideTime > 0) {
    hideTime -= Time().delta();
    if (hideTime > 0) return;
    showTime = kShowTime;
    RefreshShow();
  } else if (showTime > 0) {
    showTime -= Time().delta();
    if (showTime > 0) return;
    goRoot->SetActive(false);
    // Advanced while hidden, so the face changes out of sight: even turns show the money, odd ones
    // the tip. The next update finds both countdowns spent and starts the 2 s pause.
    ++index;
  } else {
    hideTime = kHideTime;
  }
}

void UIPigTip::ADShow_RedBag() {
  coin = RBManager::I().GetTomorrowCoins();
  goRoot->SetActive(coin > 0);
  txtMoney->setText(std::to_string(coin));
}

void UIPigTip::RefreshShow() {
  goRoot->SetActive(true);
  goMoneyRoot->SetActive(index % 2 == 0);
  goTipRoot->SetActive(index % 2 != 0);
}
