/*
 * Opens the dialog and counts a label up from 0 to tomorrow's coins: the count starts after 0.5 s
 * and takes 0.75 s.
 */
#include "reward/celebrations/UIRBSavingPot.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "foundation/text/StringTool.h"
#include "reward/hub/RBManager.h"

using namespace engine;
using namespace RBSDKWrapper;

namespace {

constexpr float kCountDelay = 0.5f;
constexpr float kCountTime = 0.75f;

}  // namespace

void UIRBSavingPot::Describe(Fields<UIRBSavingPot>& fields) {
  fields.Inherit<RewardDialog>()
      .Add("txtMoney", &UIRBSavingPot::txtMoney)
      .Add("txtRMB", &UIRBSavingPot::txtRMB)
      .Method("Open", &UIRBSavingPot::Open);
}

void UIRBSavingPot::Open() {
  OpenDialog();
  StartRoutine(CountUp());
}

Routine UIRBSavingPot::CountUp() {
  using namespace DaxUtils::StringTool;
  Text& label = *txtMoney;
  // Set before the wait, so the total of an earlier showing is not seen during the delay.
  label.setText("0");
  co_await Seconds(kCountDelay);
  // The tween runs on after this routine has ended; the lambda refers to the Text itself, not to a
  // local, so it stays valid while the label exists.
  tween::Number(label, 0, static_cast<float>(RBManager::I().GetTomorrowCoins()), kCountTime,
                [&label](float coins) { label.setText(Format(coins, VALUE_TYPE::INTEGER)); });
}

void UIRBSavingPot::OnBtnClick(SceneObject& trsTarget) {
  if (trsTarget.name() != "btnClose" && trsTarget.name() != "btnNextDay") return;
  Close();
  PlayClick();
}
