#include "reward/offers/UIFRBPassLv.h"

#include <fmt/format.h>

#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "reward/economy/FRBManager.h"
#include "reward/events/RBEventManager.h"
#include "reward/gains/CoinFlight.h"
#include "reward/hub/RBManager.h"

using namespace engine;
using namespace RBSDKWrapper;

namespace {

constexpr int kCoinsShownForNothing = 1000;
constexpr float kCoinLift = 70;

}  // namespace

void UIFRBPassLv::Describe(Fields<UIFRBPassLv>& fields) {
  fields.Inherit<RewardDialog>()
      .Add("txtGain", &UIFRBPassLv::txtGain)
      .Add("goClose", &UIFRBPassLv::goClose)
      .Add("spFrb", &UIFRBPassLv::spFrb)
      .Method("Open", &UIFRBPassLv::Open);
}

void UIFRBPassLv::OnEnable() {
  RBEventManager::Addlistener(RBEvents::ADRB_PlayStart, this, &UIFRBPassLv::ADShow_RedBag);
}

void UIFRBPassLv::OnDisable() {
  RBEventManager::Removelistener(RBEvents::ADRB_PlayStart, this, &UIFRBPassLv::ADShow_RedBag);
}

void UIFRBPassLv::Open() {
  RBCtrl::DelayShowObject(*this, *goClose);
  OpenDialog();
  coinsGain = FRBManager::I().GetPassLvCoins();
  const int shown = coinsGain == 0 ? kCoinsShownForNothing : coinsGain;
  txtGain->setText(fmt::format("+{}元", FRBManager::SwitchCoinsToMoney(shown)));
}

void UIFRBPassLv::OnBtnClick(SceneObject& trsTarget) {
  if (trsTarget.name() == "btnClose") {
    Close(false);
  } else if (trsTarget.name() == "btnAd") {
    RBManager::I().ShowVideo(RBAdType::FRedBag_PassLv, false, false, DotRBType::Common_AD, true);
  }
}

void UIFRBPassLv::ADShow_RedBag() {
  if (RBManager::I().IsTargetAd(RBAdType::FRedBag_PassLv)) Close(true);
}

void UIFRBPassLv::Close(bool isAd) {
  if (!isShowing()) return;
  if (!isAd) {
    FRBManager::I().CoinsDirty(coinsGain);
    FlyCoinsToHud(*this, kCoinLift, spFrb);
  }
  CloseDialog([] { RBCtrl::I()->passLvPopUpState = true; });
}
