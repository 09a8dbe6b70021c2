/*
 * Shows the real red-bag balance on the HUD and blinks a hint once it is enough for the first
 * withdrawal. The start fixes the unit of the balance, coins or cents, which later refreshes
 * divide by. When the withdraw state arrives, visibility, size, threshold and amount are settled
 * in one pass; after that, refresh events keep the amount current.
 */
#include "reward/hud/RBInfoRoot.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "foundation/windows/UIManager.h"
#include "reward/controllers/RBCtrl.h"
#include "reward/economy/Money.h"
#include "reward/events/RBEventManager.h"
#include "reward/hub/RBManager.h"

using namespace engine;
using namespace RBSDKWrapper;

namespace {

// In coins; holds until Init() finds a withdraw list that is not empty.
constexpr int kThresholdUntilKnown = 500 * kCoinsPerYuan;

}  // namespace

void RBInfoRoot::Describe(Fields<RBInfoRoot>& fields) {
  fields.Inherit<BalanceRoot>()
      .Add("trsImgIcon", &RBInfoRoot::trsImgIcon, "where coins fly to")
      .Add("txtRedBag", &RBInfoRoot::txtRedBag);
}

RBInfoRoot::RBInfoRoot() : BalanceRoot(kThresholdUntilKnown) {}

void RBInfoRoot::OnStart() {
  RBCtrl::I()->trsRedBagRoot = trsImgIcon;
  // Copied once, so the unit and the blinking rule stay as they were at the start even if
  // RBManager changes its flag.
  isOwnWithdrawItems = RBManager::I().isOwnWithdrawItems;
  // Has to be set before RefreshRedBagNum(), which divides by it. A divisor of 1 leaves a balance
  // that already counts cents unchanged: 250 stays 250 cents.
  coinsPerCent = isOwnWithdrawItems ? kCoinsPerCent : 1;
  UIManager::AddBtnListener(object());
  goWithdrawTip->SetActive(false);
  if (RBManager::I().IsWhite()) return object().SetActive(false);
  RefreshRedBagNum();
}

void RBInfoRoot::OnEnable() {
  RBEventManager::Addlistener(RBEvents::RB_Refresh, this, &RBInfoRoot::RefreshRedBagNum);
  RBEventManager::Addlistener(RBEvents::RequestWithDrawTaskState_Succ, this,
                              &RBInfoRoot::RequestWithDrawTaskState_Succ);
}

void RBInfoRoot::OnDisable() {
  RBEventManager::Removelistener(RBEvents::RB_Refresh, this, &RBInfoRoot::RefreshRedBagNum);
  RBEventManager::Removelistener(RBEvents::RequestWithDrawTaskState_Succ, this,
                                 &RBInfoRoot::RequestWithDrawTaskState_Succ);
}

// Unlike the server balance, whose hint tells what is missing, this one announces that the
// threshold is reached. Without own withdraw items the balance is in cents and the threshold in
// coins, so that case must be ruled out before comparing.
void RBInfoRoot::OnUpdate() { BlinkHint(isOwnWithdrawItems && RBManager::I().isOpen && redbagNum >= mMinWithdrawNum); }

void RBInfoRoot::RefreshRedBagNum() {
  Count(RBManager::I().coins());
  // Integer division drops a part of a cent: at 100 coins to the cent, 250 coins would show as 2
  // cents.
  txtRedBag->setText(fmt::format("{}元", RBManager::SwitchCentsToMoney(redbagNum / coinsPerCent)));
}

void RBInfoRoot::RequestWithDrawTaskState_Succ() {
  // Leaves first, because the next line would otherwise show the object again in white mode
  // whenever the red bags are open.
  if (RBManager::I().IsWhite()) return;
  object().SetActive(RBManager::I().isOpen);
  FitScale();
  Init();
  RefreshRedBagNum();
}

void RBInfoRoot::Init() {
  const auto items = RBManager::I().GetWithDrawListDataTrue();
  if (items.empty()) return;
  const int cents = items.front().curMoney;
  // Widened before multiplying, so a large amount cannot overflow int on the way to Saturate().
  mMinWithdrawNum = Saturate(std::int64_t{cents} * kCoinsPerCent);
  txtWithdrawTip->setText(fmt::format("满<color=red>{}</color>元即可提现", RBManager::SwitchCentsToMoney(cents)));
}

// Logs around the withdraw button and leaves the handling of each click to the base class.
void RBInfoRoot::OnBtnClick(SceneObject& trsTarget) {
  Log("onBtnclick  btnWithdraw enter");
  if (trsTarget.name() == "btnWithdraw") Log("onBtnclick  btnWithdraw begin");
  BalanceRoot::OnBtnClick(trsTarget);
}
