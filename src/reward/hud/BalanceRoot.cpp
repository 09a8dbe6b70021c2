/*
 * Shows the coin balance: a rise sets off a burst and a flying amount, a hint blinks on and off,
 * and the withdraw button opens the cash window.
 */
#include "reward/hud/BalanceRoot.h"

#include "engine/ui/Text.h"
#include "foundation/windows/UIManager.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/economy/Money.h"
#include "reward/effects/RBBhvParticle.h"
#include "reward/hub/RBManager.h"
#include "reward/hud/UIFlyTipRoot.h"
#include "reward/withdraw/UIRBWithdrawCash.h"

using namespace engine;
using namespace RBSDKWrapper;

namespace {

constexpr float kScaleAlone = 1.4f;
constexpr float kBlinkTime = 10;

}  // namespace

void BalanceRoot::Describe(Fields<BalanceRoot>& fields) {
  fields.Add("txtWithdrawTip", &BalanceRoot::txtWithdrawTip)
      .Add("goWithdrawTip", &BalanceRoot::goWithdrawTip)
      .Add("goMoneyBomb", &BalanceRoot::goMoneyBomb)
      .Add("goFlyTipRoot", &BalanceRoot::goFlyTipRoot)
      .Method("OnBtnClick", &BalanceRoot::OnBtnClick);
}

void BalanceRoot::Count(int coins) {
  // Widened to 64 bits because the difference of two ints may not fit in one. A fall, say from 500
  // to 300, is recorded without an effect.
  if (coins > redbagNum) EffectGainRedBag(Saturate(std::int64_t{coins} - redbagNum));
  redbagNum = coins;
}

void BalanceRoot::EffectGainRedBag(int dirtyValue) {
  if (!object().activeInHierarchy()) return;
  goMoneyBomb->Get<RBBhvParticle>()->Play();
  // The gain arrives in coins and flies as cents.
  goFlyTipRoot->Get<UIFlyTipRoot>()->Fly(dirtyValue / coinsPerCent);
}

void BalanceRoot::FitScale() {
  transform().setLocalScale(FRBManagerServer::I().isOpen && RBManager::I().isOpen ? 1 : kScaleAlone);
}

void BalanceRoot::BlinkHint(bool isWanted) {
  if (!isWanted) return goWithdrawTip->SetActive(false);
  time -= Time().delta();
  if (time > 0) return;
  time = kBlinkTime;
  // Flips every ten seconds: an index of 1 hides the hint and 2 shows it. While the hint is not
  // wanted, the countdown stands still.
  goWithdrawTip->SetActive(++index % 2 == 0);
}

void BalanceRoot::OnBtnClick(SceneObject& trsTarget) {
  if (trsTarget.name() == "btnWithdraw") UIManager::Instance()->OpenWindow<UIRBWithdrawCash>()->Open(false);
}
