/*
 * Announces a withdrawal with a sound and its amount, and decides whether the support contact
 * appears. Open stores the amount before the dialog opens, because ShowQQ needs it when the
 * animation calls.
 */
#include "reward/withdraw/UIRBWithdrawCashSuccAlert.h"

#include <fmt/format.h>

#include "engine/host/Platform.h"
#include "engine/ui/Text.h"
#include "foundation/sound/AudioManager.h"
#include "foundation/windows/UIManager.h"
#include "reward/economy/Money.h"
#include "reward/hub/E_RBAudioType.h"
#include "reward/hub/RBManager.h"
#include "reward/share/UIRBShare.h"
#include "reward/tips/UIRBTipsCtr.h"

using namespace engine;
using namespace RBSDKWrapper;

void UIRBWithdrawCashSuccAlert::Describe(Fields<UIRBWithdrawCashSuccAlert>& fields) {
  fields.Inherit<RewardDialog>()
      .Add("txtDesc", &UIRBWithdrawCashSuccAlert::txtDesc)
      .Add("txtQQ", &UIRBWithdrawCashSuccAlert::txtQQ)
      .Add("goQQRoot", &UIRBWithdrawCashSuccAlert::goQQRoot)
      .Method("ShowQQ", &UIRBWithdrawCashSuccAlert::ShowQQ);
}

void UIRBWithdrawCashSuccAlert::Open(int cents) {
  mCents = cents;
  AudioManager::Instance().Play(E_RBAudioType::withdrawSucc);
  txtDesc->setText(fmt::format("提现{}元成功!", RBManager::SwitchCentsToMoney(cents)));
  OpenDialog();
}

void UIRBWithdrawCashSuccAlert::ShowQQ() {
  const std::string contact = RBManager::I().GetQQ();
  // An empty contact is never shown. Otherwise 100 cents or more are enough, and below that the
  // hub's switch decides: 50 cents without the switch keep it hidden.
  const bool isShown = !contact.empty() && (mCents >= kCentsPerYuan || RBManager::I().isShowQQ);
  if (isShown) txtQQ->setText(contact);
  goQQRoot->SetActive(isShown);
}

void UIRBWithdrawCashSuccAlert::OnBtnClick(SceneObject& trsTarget) {
  PlayClick();
  const std::string& button = trsTarget.name();
  if (button == "btnClose" || button == "btnBack") {
    Close();
  } else if (button == "btnShare") {
    UIManager::Instance()->OpenWindow<UIRBShare>()->Open();
  } else if (button == "btnCopy") {
    UIRBTipsCtr::ShowMsg("复制成功");
    // Copies what the label says, which is the contact ShowQQ put there.
    Single<Platform>().setClipboard(txtQQ->text());
  }
}
