/*
 * Does the work that the withdraw panels share: it finds the selected row, reuses rows, shows the
 * balance and asks for videos. A derived panel supplies ShowBalance, BtnAd and OnBtnClick, which
 * are called from here or through the listeners. An override of OnCreate, OnEnable or OnDisable
 * has to call its base, or the wiring made here is lost.
 */
#include "reward/withdraw/WithdrawPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/windows/UIManager.h"
#include "reward/controllers/RBCtrl.h"
#include "reward/dialogs/AdButton.h"
#include "reward/economy/Money.h"
#include "reward/events/RBEventManager.h"
#include "reward/hub/RBManager.h"
#include "reward/hub/Sdk.h"
#include "reward/tips/UIRBTipsCtr.h"
#include "reward/withdraw/UIRBWithdrawCashTip.h"
#include "reward/withdraw/WithdrawRow.h"
#include "widgets/labels/UIRollNumber.h"

using namespace engine;
using namespace RBSDKWrapper;

void WithdrawPanel::Describe(Fields<WithdrawPanel>& fields) {
  fields.Add("trsRedBag", &WithdrawPanel::trsRedBag)
      .Add("rnBalanceMoney", &WithdrawPanel::rnBalanceMoney)
      .Add("goContent", &WithdrawPanel::goContent, "holds the rows and their ToggleGroup")
      .Add("goBalanceRoot", &WithdrawPanel::goBalanceRoot)
      .Add("goItem", &WithdrawPanel::goItem)
      .Add("txtRoleLv", &WithdrawPanel::txtRoleLv)
      .Add("btnAd", &WithdrawPanel::btnAd)
      .Method("OnBtnClick", &WithdrawPanel::OnBtnClick);
}

void WithdrawPanel::OnCreate() {
  UIManager::AddBtnListener(object());
  // BtnAd is virtual, so this pointer leads to the derived panel's own version.
  AdButton::Wire(*btnAd, {this, &WithdrawPanel::BtnAd});
}

void WithdrawPanel::RefreshBalance() {
  if (!object().activeInHierarchy()) return;
  // Undoes the hiding done by Open before the figures are written.
  goBalanceRoot->SetActive(true);
  txtRoleLv->setText(fmt::format("LV.{}", RBManager::I().roleLv()));
  ShowBalance();
}

SceneObject* WithdrawPanel::GetSelectItem() const {
  const auto& rows = goContent->children();
  // A row hidden by ShowRows may still have its toggle on, so it must also be active to count as
  // the selection.
  const auto selected =
      std::ranges::find_if(rows, [](SceneObject* row) { return row->activeSelf() && row->Get<Toggle>()->isOn(); });
  return selected == rows.end() ? nullptr : *selected;
}

// Rows are kept for reuse: going from 5 to 3 hides two, and going on to 4 shows one of them again
// without a copy.
void WithdrawPanel::ShowRows(int count) {
  while (goContent->childCount() < count) {
    // The copy becomes a child of `goContent`, which is what ends the loop, and joins the group
    // that its fellow rows share.
    goItem->Clone(goContent).Get<Toggle>()->setGroup(goContent->Get<ToggleGroup>());
  }
  for (int i = 0; i < goContent->childCount(); ++i) goContent->Child(i)->SetActive(i < count);
  goContent->SetActive(true);
}

bool WithdrawPanel::HasVideosLeft() { return Sdk().GetDirectNum() > 0; }

bool WithdrawPanel::CheckVideosLeft() {
  if (HasVideosLeft()) return true;
  UIRBTipsCtr::ShowMsg("今日观看次数已用完!");
  return false;
}

void WithdrawPanel::EarnByVideo(bool isForce, int dotType, std::string_view caseType) {
  RBManager::I().ShowRBVideo(RBAdType::WithDraw_AdGain, VideoKind::kRedPacket, isForce, dotType);
  RBManager::I().GetPosition(*btnAd, false, PositionData::kAdButton, caseType);
}

void RealWithdrawPanel::OnCreate() {
  WithdrawPanel::OnCreate();
  // There is one such target, so a panel created later replaces it.
  RBCtrl::I()->trsRBRoot_WithdrawLayer = trsRedBag;
}

void RealWithdrawPanel::OnEnable() {
  RBEventManager::Addlistener(RBEvents::RB_Refresh, this, &RealWithdrawPanel::RB_Refresh);
}

void RealWithdrawPanel::OnDisable() {
  RBEventManager::Removelistener(RBEvents::RB_Refresh, this, &RealWithdrawPanel::RB_Refresh);
}

// The result points into the row's own copy, which the next Init overwrites, so use it at once and
// do not keep it.
const DaxNative::Ads::WithDrawJsonMissionData* RealWithdrawPanel::GetSelectWithDrawData() const {
  const auto* row = SelectedRow<UIWithdrawCashItem>();
  return row ? &row->data : nullptr;
}

void RealWithdrawPanel::CheckRefreshWithdrawCashTip(int cents) { UIRBWithdrawCashTip::FollowAmount(true, cents); }

int RealWithdrawPanel::ShownCoins() {
  const int coins = RBManager::I().coins();
  // Zero and negative balances pass unchanged. This is for display; the withdraw buttons compare
  // the hub's raw coins.
  return coins > 0 ? std::max(coins, kCoinsPerCent) : coins;
}
