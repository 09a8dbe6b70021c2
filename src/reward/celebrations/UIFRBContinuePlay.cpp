/*
 * Shows the balance from FRBManager against targetValue, as text and as a bar that fills from
 * empty within a second.
 */
#include "reward/celebrations/UIFRBContinuePlay.h"

#include <fmt/format.h>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "reward/economy/FRBManager.h"

using namespace engine;
using namespace RBSDKWrapper;

namespace {

constexpr float kFillTime = 1;

}  // namespace

void UIFRBContinuePlay::Describe(Fields<UIFRBContinuePlay>& fields) {
  fields.Inherit<RewardDialog>()
      .Add("txtGainTag", &UIFRBContinuePlay::txtGainTag)
      .Add("txtTargetTip", &UIFRBContinuePlay::txtTargetTip)
      .Add("imgPg", &UIFRBContinuePlay::imgPg)
      .Add("targetValue", &UIFRBContinuePlay::targetValue, "yuan")
      .Method("Open", &UIFRBContinuePlay::Open);
}

void UIFRBContinuePlay::Open() {
  OpenDialog();
  const float yuan = FRBManager::I().moneyTotal();
  txtGainTag->setText(fmt::format("已获得<color=yellow>{:.2f}</color>元", yuan));
  txtTargetTip->setText(fmt::format("{:.0f}元", targetValue));
  imgPg->setFillAmount(0);
  // A balance of 150 against a target of 300 fills the bar to 0.5. The target is a described field
  // and may be set to zero, which cannot be divided by, so zero or less fills the bar completely.
  tween::Fill(*imgPg, targetValue > 0 ? yuan / targetValue : 1, kFillTime);
}

void UIFRBContinuePlay::OnBtnClick(SceneObject& trsTarget) {
  if (trsTarget.name() == "btnOpen") Close();
}
