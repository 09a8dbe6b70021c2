/*
 * Runs the dialog for a packet of coins shown in yuan. Open stores the callback, rolls both
 * numbers up from zero and hides the take button; ShowBtn later fades that button in, and a click
 * on btnGain leads to Close. Close flies the coins, records the gain and only then runs the stored
 * callback.
 */
#include "reward/gains/UIFRBSupriceGain.h"

#include <fmt/format.h>

#include <utility>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "reward/economy/FRBDataManager.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/economy/Money.h"
#include "reward/gains/CoinFlight.h"
#include "widgets/labels/UIRollNumber.h"

using namespace engine;
using namespace RBSDKWrapper;

namespace {

/// The share of players, in percent, whose packet was smaller.
constexpr float kPlayersBeaten = 99;
constexpr float kButtonFadeTime = 0.5f;

std::string NameOf(const SceneObject* object) { return object ? object->name() : ""; }

}  // namespace

void UIFRBSupriceGain::Describe(Fields<UIFRBSupriceGain>& fields) {
  fields.Inherit<RewardDialog>()
      .Add("rnGain", &UIFRBSupriceGain::rnGain)
      .Add("rbGainTip", &UIFRBSupriceGain::rbGainTip)
      .Add("spRB", &UIFRBSupriceGain::spRB)
      .Add("goBtn", &UIFRBSupriceGain::goBtn)
      .Method("ShowBtn", &UIFRBSupriceGain::ShowBtn);
}

void UIFRBSupriceGain::Open(int rewardValue, Callback<> callback) {
  onTaken = std::move(callback);
  rbGainTip->ForceSetValue(0);
  rnGain->ForceSetValue(0);
  rbGainTip->ScrollTo(kPlayersBeaten);
  rnGain->ScrollTo(static_cast<float>(rewardValue) / kCoinsPerYuan);
  // ShowBtn returns early while the button is active, so hiding it here is what lets each opening
  // fade it in again.
  goBtn->SetActive(false);
  OpenDialog();
  FRBManagerServer::I().ClearNewUserRedPacket();
}

void UIFRBSupriceGain::ShowBtn() {
  if (goBtn->activeSelf()) return;
  Image& face = *goBtn->Get<Image>();
  face.setAlpha(0);
  goBtn->SetActive(true);
  tween::Fade(face, 1, kButtonFadeTime);
}

void UIFRBSupriceGain::OnBtnClick(SceneObject& trsTarget) {
  if (trsTarget.name() == "btnGain") Close();
}

void UIFRBSupriceGain::Close() {
  // A second click during the pop-out would otherwise fly the coins twice.
  if (!isShowing()) return;
  const RBCtrl& controller = *RBCtrl::I();
  Log(fmt::format("-----Close flyItem 1{}.....{}", NameOf(controller.trsFRedBagRoot),
                  NameOf(controller.trsEffectRoot)));
  FlyCoinsToHud(*this, 0, spRB);
  Log("-----Close flyItem 2");
  FRBDataManager::I().setSupriceRBGainState(1);
  CloseDialog();
  // The member is emptied before the call, so a callback that opens this dialog again keeps the
  // new callback it passes to Open.
  std::exchange(onTaken, {})();
}
