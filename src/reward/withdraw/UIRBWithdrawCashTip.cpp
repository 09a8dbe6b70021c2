/*
 * Tells the player what stands between the balance and a chosen amount, and offers a video as the
 * next step. Opening stores which balance is meant and the amount in coins; the text, the caption
 * and the effect of the button are then worked out from these and the current balance. Advise and
 * isWithdrawVideoDue test the same things separately, so change them together, or the caption will
 * no longer match what a click does.
 */
#include "reward/withdraw/UIRBWithdrawCashTip.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "foundation/windows/UIManager.h"
#include "reward/dialogs/AdButton.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/economy/Money.h"
#include "reward/events/RBEventManager.h"
#include "reward/hub/RBManager.h"
#include "reward/withdraw/WithdrawRules.h"
#include "sdk_bridge/records/SdkText.h"

using namespace engine;
using namespace DaxNative::Ads;
using namespace RBSDKWrapper;

namespace {

constexpr std::string_view kEarnCash = "直接领现金";
constexpr std::string_view kEarnRedBags = "直接领红包";
constexpr std::string_view kWithdraw = "直接提现";

bool HasVideoButton() { return RBManager::I().adConfig.isShowFreeRBState; }

}  // namespace

void UIRBWithdrawCashTip::Describe(Fields<UIRBWithdrawCashTip>& fields) {
  fields.Inherit<RewardDialog>()
      .Add("txtDesc", &UIRBWithdrawCashTip::txtDesc)
      .Add("txtBtn", &UIRBWithdrawCashTip::txtBtn)
      .Add("btnAd", &UIRBWithdrawCashTip::btnAd)
      .Add("btnConfirm", &UIRBWithdrawCashTip::btnConfirm);
}

void UIRBWithdrawCashTip::FollowAmount(bool isReal, int cents) {
  if (!UIManager::Instance()->IsWindowOpen<UIRBWithdrawCashTip>()) return;
  UIRBWithdrawCashTip& tip = *UIManager::Instance()->GetWindow<UIRBWithdrawCashTip>();
  // The tip serves one balance at a time, so a selection in the panel of the other one must not
  // change it.
  if (tip.isTrue != isReal) return;
  // The product is formed in 64 bits because it may exceed an int.
  tip.coin = Saturate(std::int64_t{cents} * kCoinsPerCent);
  tip.RefreshMsgTip();
}

void UIRBWithdrawCashTip::OnCreate() {
  RewardDialog::OnCreate();
  AdButton::Wire(*btnAd, {this, &UIRBWithdrawCashTip::BtnAd});
  Log(fmt::format("wwwwwwwwww    {}", TrueOrFalse(HasVideoButton())));
  // Exactly one of the two buttons shows: the video, or a plain confirmation where videos are
  // switched off.
  btnAd->SetActive(HasVideoButton());
  btnConfirm->SetActive(!HasVideoButton());
}

void UIRBWithdrawCashTip::OnEnable() {
  RBEventManager::Addlistener(RBEvents::ADRBSucc, this, &UIRBWithdrawCashTip::AdSucc);
  RBEventManager::Addlistener(RBEvents::WithDrawSucc, this, &UIRBWithdrawCashTip::WithDraw_Succ);
}

void UIRBWithdrawCashTip::OnDisable() {
  RBEventManager::Removelistener(RBEvents::ADRBSucc, this, &UIRBWithdrawCashTip::AdSucc);
  RBEventManager::Removelistener(RBEvents::WithDrawSucc, this, &UIRBWithdrawCashTip::WithDraw_Succ);
}

void UIRBWithdrawCashTip::Open(const WithDrawJsonMissionData& item) {
  isTrue = true;
  coin = item.totalCount;
  OpenDialog();
  RefreshMsgTip();
}

void UIRBWithdrawCashTip::Open(const WithDrawJsonMissionFalseData& entry) {
  isTrue = false;
  coin = entry.number;
  // Kept because the conditions are tested again at each refresh and each click.
  withDrawData = entry;
  OpenDialog();
  RefreshMsgTip();
}

bool UIRBWithdrawCashTip::isBalanceShort() const {
  // Both sides are in coins, and an equal balance is enough: 1000 against 1000 isn't short.
  return (isTrue ? RBManager::I().coins() : FRBManagerServer::I().coinsTotal()) < coin;
}

// The first reason that applies wins: a short balance, then an unmet condition of a server entry,
// and last the news that the amount can be withdrawn. The wording also depends on whether there is
// a video button to point to.
UIRBWithdrawCashTip::Advice UIRBWithdrawCashTip::Advise() const {
  const std::string amount = RBManager::SwitchCoinsToMoney(coin);
  if (isBalanceShort()) {
    const char* how = HasVideoButton() ? "点击下方按钮获取更多现金吧" : "通过玩游戏获取更多现金吧";
    return {fmt::format("您的账户余额不足{}元\n{}", amount, how), kEarnCash};
  }
  if (!isTrue) {
    const EntryConditions conditions(withDrawData);
    const std::string obstacle = conditions.Obstacle(HasVideoButton());
    if (!obstacle.empty()) return {obstacle, kEarnRedBags};
    if (!conditions.isSpecial()) return {};
  }
  const char* byPlaying = isTrue ? "您可以通过玩游戏领现金快速提现！" : "通过玩游戏获取更多红包吧~";
  const char* how = HasVideoButton() ? "您可以直接点击下方直接领现金按钮快速提现！" : byPlaying;
  return {fmt::format("您的当前余额已达到{}元，\n{}", amount, how), kWithdraw};
}

void UIRBWithdrawCashTip::RefreshMsgTip() {
  const Advice advice = Advise();
  txtDesc->setText(advice.message);
  txtBtn->setText(std::string(advice.caption));
}

// Real money needs only the balance. A server entry must also be special and have no videos
// missing.
bool UIRBWithdrawCashTip::isWithdrawVideoDue() const {
  if (isBalanceShort()) return false;
  if (isTrue) return true;
  const EntryConditions conditions(withDrawData);
  return conditions.isSpecial() && conditions.missingVideos() <= 0;
}

void UIRBWithdrawCashTip::BtnAd() {
  if (isWithdrawVideoDue()) return ShowWithdrawVideo(isTrue, DotRBType::Common_AD);
  const int dotType = isTrue ? DotRBType::TWithDraw_AdGain : DotRBType::FWithDraw_AdGain;
  // This video only earns. Its ad type is neither of the two for which the withdraw window sends a
  // withdrawal, so that window just refreshes its data.
  RBManager::I().ShowRBVideo(RBAdType::WithDrawTip_AdGain, VideoKind::kRedPacket, !isTrue, dotType);
  RBManager::I().GetPosition(*btnAd, false, PositionData::kAdButton, TargetClickedType::Withdraw_CashTip);
}

void UIRBWithdrawCashTip::OnBtnClick(SceneObject& trsTarget) {
  if (trsTarget.name() == "btnClose" || trsTarget.name() == "btnConfirm") Close();
  PlayClick();
}
