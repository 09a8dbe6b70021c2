/*
 * Shows the real balance against four tiers, starts the withdrawal of all of it from the first,
 * and explains the level and rate of the others. A toggle's change leads to RefreshSelectPg, which
 * fills the progress area, while the withdraw button looks up the selected row again and finds its
 * tier from the row's name. Both tables are indexed by that tier, so row names, tables and text
 * fields have to stay in step. A small second window explains the rules.
 */
#include "reward/withdraw/UIWithdrawCashRoot.h"

#include <fmt/format.h>

#include <array>
#include <optional>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/windows/UIManager.h"
#include "reward/dialogs/RewardDialog.h"
#include "reward/economy/Money.h"
#include "reward/hub/RBManager.h"
#include "reward/tips/UIRBTipsCtr.h"
#include "reward/withdraw/WithdrawRules.h"
#include "widgets/labels/UIRollNumber.h"
#include "widgets/windows/UIPopAnimate.h"

using namespace engine;
using namespace RBSDKWrapper;

namespace {

constexpr int kTiers = 4;
constexpr std::array<int, kTiers> roleLvLimit{1, 26, 30, 35};
/// In percent. The balance is the first tier's share, so these are also each tier's multiple of it.
constexpr std::array<int, kTiers> rateLimit{1, 5, 20, 100};

// The tier is carried by the object's name: `UIWithdrawCashItem2` gives 2. Another name gives
// nullopt, on which the callers do nothing.
std::optional<int> TierOf(const SceneObject& row) {
  for (int tier = 0; tier < kTiers; ++tier) {
    if (row.name() == fmt::format("UIWithdrawCashItem{}", tier)) return tier;
  }
  return std::nullopt;
}

// Walks down from the highest tier to one whose level is reached: level 28 fails 35 and 30 and
// stops at tier 1 with its 26. Tier 0 is the fallback and its level is not tested.
int TierAt(int level) {
  int tier = kTiers - 1;
  while (tier > 0 && roleLvLimit[tier] > level) --tier;
  return tier;
}

std::string TierAmount(int coins, int tier) {
  // The cast comes before the product, so a large balance times 100 cannot overflow an int. Coins
  // worth 0.30 yuan give 1.50 at tier 1 and 30.00 at tier 3.
  return DaxUtils::StringTool::Fixed(static_cast<double>(coins) * rateLimit[tier] / kCoinsPerYuan, 2) + "元";
}

}  // namespace

void UIWithdrawCashRoot::Describe(Fields<UIWithdrawCashRoot>& fields) {
  fields.Inherit<WithdrawPanel>()
      .Add("rnBalanceCoin", &UIWithdrawCashRoot::rnBalanceCoin)
      .Add("goExtraWithdrawItemRoot", &UIWithdrawCashRoot::goExtraWithdrawItemRoot)
      .Add("txtMoney", &UIWithdrawCashRoot::txtMoney)
      .Add("txtMoney1", &UIWithdrawCashRoot::txtMoney1)
      .Add("txtMoney2", &UIWithdrawCashRoot::txtMoney2)
      .Add("txtMoney3", &UIWithdrawCashRoot::txtMoney3)
      .Add("txtRoleLvLimit", &UIWithdrawCashRoot::txtRoleLvLimit)
      .Add("txtRate", &UIWithdrawCashRoot::txtRate)
      .Add("txtRatePg", &UIWithdrawCashRoot::txtRatePg)
      .Add("txtTip", &UIWithdrawCashRoot::txtTip)
      .Add("imgBar", &UIWithdrawCashRoot::imgBar)
      .Method("OnToggle", &UIWithdrawCashRoot::OnToggle);
}

void UIWithdrawCashRoot::OnCreate() {
  RealWithdrawPanel::OnCreate();
  UIManager::AddToggleListener(object());
  RefreshSelectPg(0);
}

void UIWithdrawCashRoot::Open(bool isOpen) {
  object().SetActive(isOpen);
  // The balance stays hidden until RefreshBalance turns it on again, so opening does not show an
  // outdated figure.
  if (isOpen) goBalanceRoot->SetActive(false);
}

void UIWithdrawCashRoot::ShowBalance() {
  const int coins = ShownCoins();
  const int cents = coins / kCoinsPerCent;
  rnBalanceCoin->ScrollTo(static_cast<float>(cents));
  txtMoney->setText(RBManager::SwitchCentsToMoney(cents) + "元");
  // The tiers are worked out from coins and not from the rounded-down cents: one and a half cents
  // count as one cent above, but tier 2 still makes 0.30 yuan of them, not 0.20.
  txtMoney1->setText(TierAmount(coins, 1));
  txtMoney2->setText(TierAmount(coins, 2));
  txtMoney3->setText(TierAmount(coins, 3));
  const int level = RBManager::I().roleLv();
  txtTip->setText(fmt::format("用户等级{}级，{}%可全部提现至微信", level, rateLimit[TierAt(level)]));
}

void UIWithdrawCashRoot::RefreshSelectPg(int index) {
  goExtraWithdrawItemRoot->SetActive(index != 0);
  // The first tier asks for nothing, so there is no progress to fill in.
  if (index == 0) return;
  const int level = RBManager::I().roleLv();
  txtRoleLvLimit->setText(std::to_string(roleLvLimit[index]));
  txtRate->setText(fmt::format("{}%", rateLimit[index]));
  // At level 13, tier 1 with its 26 fills half of the bar and reads 13/26.
  imgBar->setFillAmount(static_cast<float>(level) / static_cast<float>(roleLvLimit[index]));
  txtRatePg->setText(fmt::format("{}/{}", level, roleLvLimit[index]));
}

// The toggle's state is not tested, so the order of the two calls is what leaves the right tier on
// show.
void UIWithdrawCashRoot::OnToggle(Toggle& tg) {
  // The tier that goes off is heard before the one that comes on.
  if (const auto tier = TierOf(tg.object())) RefreshSelectPg(*tier);
}

void UIWithdrawCashRoot::BtnWithdrawCash() {
  const SceneObject* row = GetSelectItem();
  const auto tier = row ? TierOf(*row) : std::nullopt;
  if (!tier) return;
  if (*tier > 0) {
    UIRBTipsCtr::ShowMsg(fmt::format("用户等级达到{}级,提现比例提升至{}%", roleLvLimit[*tier], rateLimit[*tier]));
  } else if (const int least = RBManager::I().GetMinTxAmount(); RBManager::I().coins() / kCoinsPerCent < least) {
    // The test takes the hub's raw coins and not ShownCoins, so a part of a cent that the panel
    // shows as one counts as none here.
    UIRBTipsCtr::ShowMsg(fmt::format("您未达到最小提现金额:{}元", PlainYuan(least)));
  } else {
    ShowWithdrawVideo(true, DotRBType::Common_AD);
  }
}

void UIWithdrawCashRoot::BtnAd() { EarnByVideo(false, DotRBType::kNoReport, TargetClickedType::WithDraw_FRB); }

void UIWithdrawCashRoot::OnBtnClick(SceneObject& trsTarget) {
  if (trsTarget.name() == "btnWithdrawCash") BtnWithdrawCash();
  if (trsTarget.name() == "btnWithdrawRule") UIManager::Instance()->OpenWindow<UIWithdrawRateRule>()->Open();
  RewardDialog::PlayClick();
}

void UIWithdrawRateRule::Describe(Fields<UIWithdrawRateRule>& fields) {
  fields.Method("OnBtnClick", &UIWithdrawRateRule::OnBtnClick);
}

void UIWithdrawRateRule::OnCreate() { UIManager::AddBtnListener(object()); }

void UIWithdrawRateRule::Open() {
  object().SetAsLastSibling();
  object().Get<UIPopAnimate>()->PopStart();
}

void UIWithdrawRateRule::Close() { object().Get<UIPopAnimate>()->PopEnd(); }

void UIWithdrawRateRule::OnBtnClick(SceneObject& trsTarget) {
  if (trsTarget.name() == "btnClose") Close();
  RewardDialog::PlayClick();
}
