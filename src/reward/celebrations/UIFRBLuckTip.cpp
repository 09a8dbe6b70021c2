/*
 * Fills a dialog with two figures, a percentage and a count of games, and closes it on btnNext.
 */
#include "reward/celebrations/UIFRBLuckTip.h"

#include <fmt/format.h>

#include "engine/core/RandomSource.h"
#include "engine/ui/Text.h"
#include "reward/economy/FRBManager.h"

using namespace engine;
using namespace RBSDKWrapper;

namespace {

constexpr float kLeastPercent = 99.2f;
constexpr float kMostPercent = 99.95f;

}  // namespace

void UIFRBLuckTip::Describe(Fields<UIFRBLuckTip>& fields) {
  fields.Inherit<RewardDialog>().Add("txtDiffDesc", &UIFRBLuckTip::txtDiffDesc).Add("txtTime", &UIFRBLuckTip::txtTime);
}

void UIFRBLuckTip::Open() {
  OpenDialogInPlace();
  // Drawn afresh at each opening between the two bounds, not worked out from the player's
  // progress; only the game count below comes from FRBManager.
  const float percent = Random().Real(kLeastPercent, kMostPercent);
  txtDiffDesc->setText(fmt::format("难度降低了<color=red>{:.2f}%</color>，预计仅需", percent));
  txtTime->setText(std::to_string(FRBManager::I().GetExtraWithdrawNeedGameTimes().needed));
}

void UIFRBLuckTip::OnBtnClick(SceneObject& trsTarget) {
  if (trsTarget.name() != "btnNext") return;
  PlayClick();
  Close();
}
