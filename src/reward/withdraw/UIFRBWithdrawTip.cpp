/*
 * Shows the server balance as it stands at opening, converted from cents, and tells its buttons
 * apart by name: both close the dialog, and one goes on to the withdraw window.
 */
#include "reward/withdraw/UIFRBWithdrawTip.h"

#include "engine/ui/Text.h"
#include "foundation/windows/UIManager.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/hub/RBManager.h"
#include "reward/withdraw/UIRBWithdrawCash.h"

using namespace engine;
using namespace RBSDKWrapper;

void UIFRBWithdrawTip::Describe(Fields<UIFRBWithdrawTip>& fields) {
  fields.Inherit<RewardDialog>().Add("txtCoin", &UIFRBWithdrawTip::txtCoin).Method("Open", &UIFRBWithdrawTip::Open);
}

void UIFRBWithdrawTip::Open() {
  OpenDialogInPlace();
  txtCoin->setText(RBManager::SwitchCentsToMoney(FRBManagerServer::I().moneyTotal()));
}

void UIFRBWithdrawTip::OnBtnClick(SceneObject& trsTarget) {
  PlayClick();
  const bool isWithdraw = trsTarget.name() == "btnWithdraw";
  if (isWithdraw || trsTarget.name() == "btnClose") Close();
  UIManager& host = *UIManager::Instance();
  // A window that is already open is left as it is; otherwise it opens with false, so without the
  // turntable.
  if (isWithdraw && !host.IsWindowOpen<UIRBWithdrawCash>()) host.OpenWindow<UIRBWithdrawCash>()->Open(false);
}
