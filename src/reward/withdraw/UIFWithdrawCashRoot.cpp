/*
 * Shows the entries paid from the server balance and tells the player what the selected one still
 * needs. The withdraw window opens the panel, refreshes its balance and hands over the entries,
 * which become rows; events of the red-bag bus refresh the other parts while the panel is enabled.
 * The conditions and the withdraw button both start from the selected row, and do nothing without
 * one. No withdrawal is sent from here: the button leads to a hint, to the tip window or to the
 * withdraw video.
 */
#include "reward/withdraw/UIFWithdrawCashRoot.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/layout/LayoutElement.h"
#include "foundation/windows/UIManager.h"
#include "reward/controllers/RBCtrl.h"
#include "reward/dialogs/RewardDialog.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/economy/Money.h"
#include "reward/events/RBEventManager.h"
#include "reward/extras/ExtraLists.h"
#include "reward/hub/RBManager.h"
#include "reward/tips/UIRBTipsCtr.h"
#include "reward/withdraw/UIRBWithdrawCashTip.h"
#include "reward/withdraw/WithdrawRow.h"
#include "reward/withdraw/WithdrawRules.h"
#include "widgets/labels/UIRollNumber.h"

using namespace engine;
using namespace RBSDKWrapper;

namespace {

constexpr float kTwoButtonsHeight = 320;
constexpr float kOneButtonHeight = 200;
// The progress is one of two fixed figures, and never complete.
constexpr float kProgressBeforeLoginDays = 0.8f;
constexpr float kProgressAfterLoginDays = 0.9f;

}  // namespace

void UIFWithdrawCashRoot::Describe(Fields<UIFWithdrawCashRoot>& fields) {
  fields.Inherit<WithdrawPanel>()
      .Add("withdrawBtnRoot", &UIFWithdrawCashRoot::withdrawBtnRoot)
      .Add("txtWithdrawValue", &UIFWithdrawCashRoot::txtWithdrawValue)
      .Add("goRuleOne", &UIFWithdrawCashRoot::goRuleOne)
      .Add("txtWithdrawTip", &UIFWithdrawCashRoot::txtWithdrawTip)
      .Add("goRuleRoot", &UIFWithdrawCashRoot::goRuleRoot)
      .Add("goRuleTwo", &UIFWithdrawCashRoot::goRuleTwo)
      .Add("goRuleThree", &UIFWithdrawCashRoot::goRuleThree)
      .Add("txtLoginDays", &UIFWithdrawCashRoot::txtLoginDays)
      .Add("txtLv", &UIFWithdrawCashRoot::txtLv)
      .Add("txtWithdrawPg", &UIFWithdrawCashRoot::txtWithdrawPg)
      .Add("imgPg", &UIFWithdrawCashRoot::imgPg)
      .Add("trsExtraWithdrawRoot", &UIFWithdrawCashRoot::trsExtraWithdrawRoot)
      .Add("trsExtraWithdrawChanceRoot", &UIFWithdrawCashRoot::trsExtraWithdrawChanceRoot)
      .Add("trsExtraWithdrawChanceNext", &UIFWithdrawCashRoot::trsExtraWithdrawChanceNext);
}

void UIFWithdrawCashRoot::OnCreate() {
  WithdrawPanel::OnCreate();
  RBCtrl::I()->trsFRBRoot_WithdrawLayer = trsRedBag;
}

void UIFWithdrawCashRoot::OnEnable() { SetListening(true); }

void UIFWithdrawCashRoot::OnDisable() { SetListening(false); }

// Enabling and disabling go through the same list of pairs, so whatever was added is also removed.
// A listener added here needs no second place.
void UIFWithdrawCashRoot::SetListening(bool isOn) {
  using Self = UIFWithdrawCashRoot;
  RBEventManager::Setlistener(isOn, RBEvents::FRB_RefreshWithdrawDesc, this, &Self::RefreshCondition);
  RBEventManager::Setlistener(isOn, RBEvents::FRBExtraWithdraw_Dirty, this, &Self::RefreshExtraWithdrawRoot);
  RBEventManager::Setlistener(isOn, RBEvents::RBWithdrawContent_Dirty, this, &Self::RefreshContent);
  RBEventManager::Setlistener(isOn, RBEvents::FRB_Refresh, this, &Self::FRB_Refresh);
  RBEventManager::Setlistener(isOn, RBEvents::ADRBSucc, this, &Self::RefreshBtnAd);
}

// Opening hides what depends on data still to come, so that figures from the last visit don't show
// meanwhile. With false the whole panel is switched off and nothing else is touched.
void UIFWithdrawCashRoot::Open(bool isOpen) {
  if (!isOpen) return object().SetActive(false);
  goBalanceRoot->SetActive(false);
  goContent->SetActive(false);
  trsExtraWithdrawRoot->object().SetActive(false);
  RefreshBtnAd();
}

void UIFWithdrawCashRoot::RefreshBtnAd() {
  const bool isOffered = HasVideosLeft();
  // The height has to follow the number of buttons, because the video button disappears when no
  // videos are left.
  withdrawBtnRoot->setPreferredHeight(isOffered ? kTwoButtonsHeight : kOneButtonHeight);
  btnAd->SetActive(isOffered);
}

void UIFWithdrawCashRoot::ShowBalance() {
  Log("刷新余额");
  // The cast comes before the division, so the fraction survives: 1250 cents scroll to 12.5.
  rnBalanceMoney->ScrollTo(static_cast<float>(FRBManagerServer::I().moneyTotal()) / kCentsPerYuan);
  RefreshExtraInfo();
}

void UIFWithdrawCashRoot::RefreshExtraInfo() {
  RefreshExtraWithdrawRoot();
  trsExtraWithdrawChanceRoot->Refresh();
  trsExtraWithdrawChanceNext->Refresh();
}

void UIFWithdrawCashRoot::RefreshExtraWithdrawRoot() { trsExtraWithdrawRoot->Refresh(); }

void UIFWithdrawCashRoot::RefreshList(const std::vector<Entry>& data) {
  // The entries may arrive while the panel is hidden; the rows then stay as they were.
  if (!object().activeInHierarchy()) return;
  const int count = static_cast<int>(data.size());
  // Runs for an empty list too, before the return below, so the number of rows follows the data
  // down to zero.
  ShowRows(count);
  if (data.empty()) return;
  for (int i = 0; i < count; ++i) {
    // Only the first entry can be marked, and only if it is special.
    goContent->Child(i)->Get<UIFRBWithdrawCashItem>()->Init(data[i], i == 0 && EntryConditions(data[i]).isSpecial());
  }
  // The selection comes after the rows have received their entries, since RefreshCondition reads
  // the entry of the selected row.
  goContent->Child(0)->Get<Toggle>()->setIsOn(true);
  CheckRefreshWithdrawCashTip(data.front().amount);
  RefreshCondition();
}

// The pointer leads into the row itself, so use it at once and don't keep it across a refresh of
// the list.
const UIFWithdrawCashRoot::Entry* UIFWithdrawCashRoot::GetSelectWithDrawData() const {
  const auto* row = SelectedRow<UIFRBWithdrawCashItem>();
  return row ? &row->data : nullptr;
}

// False stands for the server balance; a tip that was opened for real money ignores the call.
void UIFWithdrawCashRoot::CheckRefreshWithdrawCashTip(int cents) { UIRBWithdrawCashTip::FollowAmount(false, cents); }

// A special entry hides all the rules. Otherwise the balance decides: with 3000 cents and an entry
// of 5000 the player sees the amount to reach, and from 5000 on the progress instead.
void UIFWithdrawCashRoot::RefreshCondition() {
  const Entry* entry = GetSelectWithDrawData();
  if (!entry) return;
  const bool hasConditions = !EntryConditions(*entry).isSpecial();
  const bool isShort = FRBManagerServer::I().moneyTotal() < entry->amount;
  txtWithdrawValue->object().SetActive(hasConditions);
  goRuleOne->SetActive(hasConditions && isShort);
  goRuleRoot->SetActive(hasConditions && !isShort);
  txtWithdrawValue->setText(fmt::format("{}元提现说明:", PlainYuan(entry->amount)));
  txtWithdrawTip->setText(fmt::format("余额达到{}元即可提现", PlainYuan(entry->amount)));
  ShowProgress(*entry);
}

// Login days come before the level: the level rule shows only once no days are missing. With 3 of
// 7 days the text is 3/7 and the bar stands at 80.00%; after that the level rule appears with
// 90.00%.
void UIFWithdrawCashRoot::ShowProgress(const Entry& entry) {
  const EntryConditions conditions(entry);
  const bool lacksDays = conditions.missingLoginDays() > 0;
  goRuleTwo->SetActive(lacksDays);
  goRuleThree->SetActive(!lacksDays);
  txtLoginDays->setText(fmt::format("{}/{}", conditions.loginDays(), entry.needLoginDays));
  txtLv->setText(fmt::format("玩家等级达到{}级", entry.needLevel));
  const float progress = lacksDays ? kProgressBeforeLoginDays : kProgressAfterLoginDays;
  txtWithdrawPg->setText(fmt::format("{:.2f}%", progress * 100));
  imgPg->setFillAmount(progress);
}

// The checks form a chain in which the first obstacle is the only one reported: the minimum
// amount, then the balance, then the conditions of the entry. The video is reached by special
// entries that pass all three.
void UIFWithdrawCashRoot::BtnWithdrawCash() {
  const Entry* entry = GetSelectWithDrawData();
  if (!entry) return;
  const FRBManagerServer& server = FRBManagerServer::I();
  const EntryConditions conditions(*entry);
  if (!server.IsMinimumWithdrawMoney(entry->amount)) {
    UIRBTipsCtr::ShowMsg(kSmallerAmountFirst);
  } else if (server.moneyTotal() < entry->amount) {
    // The tip takes the whole entry, not just its amount, because it tests the conditions again by
    // itself.
    UIManager::Instance()->OpenWindow<UIRBWithdrawCashTip>()->Open(*entry);
  } else if (const std::string obstacle = conditions.Obstacle(); !obstacle.empty()) {
    UIRBTipsCtr::ShowMsg(obstacle);
  } else if (conditions.isSpecial()) {
    ShowWithdrawVideo(false, DotRBType::FWithDraw_RP);
  }
}

void UIFWithdrawCashRoot::BtnAd() {
  // The number of videos is checked again at the click, as it may have changed since the button
  // was last refreshed.
  if (CheckVideosLeft()) EarnByVideo(true, DotRBType::FWithDraw_AdGain, TargetClickedType::WithDraw_FRB);
}

void UIFWithdrawCashRoot::OnBtnClick(SceneObject& trsTarget) {
  if (trsTarget.name() == "btnWithdrawCash") {
    BtnWithdrawCash();
    RewardDialog::PlayClick();
  } else if (trsTarget.name() == "btnExtraWithdrawNext") {
    // The withdraw window listens for this event and closes itself.
    RBEventManager::Dispatcher(RBEvents::WithdDrawAlert_Close);
    RewardDialog::PlayClick();
  }
}
