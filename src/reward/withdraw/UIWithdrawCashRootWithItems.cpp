/*
 * Lists the SDK's amounts for the real balance, selects one in advance, and answers the withdraw
 * button with a video, a message or a tip. Open hides the list and the balance; RefreshList and
 * RefreshBalance bring them back once there is something to show. Each row keeps a copy of its
 * item, and the withdraw button decides from the selected copy and the hub's current coins.
 */
#include "reward/withdraw/UIWithdrawCashRootWithItems.h"

#include <algorithm>

#include "engine/ui/controls/Toggle.h"
#include "foundation/windows/UIManager.h"
#include "reward/dialogs/AdButton.h"
#include "reward/dialogs/RewardDialog.h"
#include "reward/economy/Money.h"
#include "reward/events/RBEventManager.h"
#include "reward/hub/RBManager.h"
#include "reward/tips/UIRBTipsCtr.h"
#include "reward/withdraw/UIRBWithdrawCashTip.h"
#include "reward/withdraw/WithdrawRow.h"
#include "reward/withdraw/WithdrawRules.h"
#include "widgets/labels/UIRollNumber.h"

using namespace engine;
using namespace DaxNative::Ads;
using namespace RBSDKWrapper;

void UIWithdrawCashRootWithItems::Describe(Fields<UIWithdrawCashRootWithItems>& fields) {
  fields.Inherit<WithdrawPanel>().Add("btnWithdrawCash", &UIWithdrawCashRootWithItems::btnWithdrawCash);
}

void UIWithdrawCashRootWithItems::OnCreate() {
  RealWithdrawPanel::OnCreate();
  AdButton::Wire(*btnWithdrawCash, {this, &UIWithdrawCashRootWithItems::BtnWithdrawCash});
}

void UIWithdrawCashRootWithItems::OnEnable() {
  // The base adds the listener for RB_Refresh; without this call the balance would no longer
  // follow the HUD.
  RealWithdrawPanel::OnEnable();
  RBEventManager::Addlistener(RBEvents::ADRBSucc, this, &UIWithdrawCashRootWithItems::RefreshBtnAd);
}

void UIWithdrawCashRootWithItems::OnDisable() {
  RealWithdrawPanel::OnDisable();
  RBEventManager::Removelistener(RBEvents::ADRBSucc, this, &UIWithdrawCashRootWithItems::RefreshBtnAd);
}

void UIWithdrawCashRootWithItems::Open(bool isOpen) {
  object().SetActive(isOpen);
  if (!isOpen) return;
  goContent->SetActive(false);
  goBalanceRoot->SetActive(false);
  RefreshBtnAd();
}

void UIWithdrawCashRootWithItems::RefreshBtnAd() { btnAd->SetActive(HasVideosLeft()); }

void UIWithdrawCashRootWithItems::ShowBalance() {
  // This label rolls in yuan, while the tier panel's rolls in cents.
  rnBalanceMoney->ScrollTo(static_cast<float>(ShownCoins()) / kCoinsPerYuan);
}

void UIWithdrawCashRootWithItems::RefreshList(const std::vector<WithDrawJsonMissionData>& data) {
  // A list that arrives while the panel is hidden is dropped, and the rows wait for the next call.
  if (!object().activeInHierarchy()) return;
  const int count = static_cast<int>(data.size());
  ShowRows(count);
  for (int i = 0; i < count; ++i) goContent->Child(i)->Get<UIWithdrawCashItem>()->Init(data[i]);

  // With 0, 2 and 3 times left, the second row is chosen. When no item has any left, the toggles
  // and an open tip stay as they are.
  const auto first = std::ranges::find_if(data, [](const auto& item) { return item.remainTimes > 0; });
  if (first == data.end()) return;
  goContent->Child(static_cast<int>(first - data.begin()))->Get<Toggle>()->setIsOn(true);
  CheckRefreshWithdrawCashTip(first->curMoney);
}

void UIWithdrawCashRootWithItems::BtnWithdrawCash() {
  RBManager& hub = RBManager::I();
  // Reported before the checks, so a click that is then refused counts as well.
  hub.GetPosition(*btnWithdrawCash, false, PositionData::kWithdrawButton, TargetClickedType::Withdraw);
  const WithDrawJsonMissionData* item = GetSelectWithDrawData();
  if (!item) return;
  // The first check that fails gives the only answer. An item that passes the first two but is not
  // ready, or takes 3000 coins when the player has 2999, leads to the tip.
  if (!hub.IsMinimumWithdrawMoney(item->curMoney)) {
    UIRBTipsCtr::ShowMsg(kSmallerAmountFirst);
  } else if (item->remainTimes <= 0) {
    UIRBTipsCtr::ShowMsg("今日提现次数已用完，请提现其他额度!");
  } else if (item->status == kItemReady && hub.coins() >= item->totalCount) {
    ShowWithdrawVideo(true, DotRBType::TWithDraw_RP);
  } else {
    UIManager::Instance()->OpenWindow<UIRBWithdrawCashTip>()->Open(*item);
  }
}

void UIWithdrawCashRootWithItems::BtnAd() {
  if (CheckVideosLeft()) EarnByVideo(false, DotRBType::TWithDraw_AdGain, TargetClickedType::WithDraw_RB);
}

// Both buttons have handlers of their own through AdButton::Wire, so only the sound is left to do.
void UIWithdrawCashRootWithItems::OnBtnClick(SceneObject&) { RewardDialog::PlayClick(); }
