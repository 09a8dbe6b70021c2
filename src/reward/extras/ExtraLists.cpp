/*
 * Fills the two count-down lists of the reward panel, turntable chances and extra withdrawals,
 * from the record in FRBDataManager, and shows how far off the next chance is. An extra is
 * identified by its end time throughout: in the record, in its row and in the event that the
 * turntable sends. Refresh copies the record into rows; when a row is over, the base list calls
 * Forget to take it out of the record again.
 */
#include "reward/extras/ExtraLists.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/windows/UIManager.h"
#include "reward/dialogs/RewardDialog.h"
#include "reward/economy/FRBDataManager.h"
#include "reward/economy/FRBManager.h"
#include "reward/events/RBEventManager.h"
#include "reward/extras/UIFRBTurntable.h"
#include "reward/hub/RBManager.h"
#include "reward/tips/UIRBTipsCtr.h"

using namespace engine;
using namespace RBSDKWrapper;

void UIFRBExtraWithdrawChanceItem::OnEnable() {
  RBEventManager::Addlistener(RBEvents::FRBExtrawTurntableClose, this,
                              &UIFRBExtraWithdrawChanceItem::FRBExtrawTurntableClose);
}

void UIFRBExtraWithdrawChanceItem::OnDisable() {
  // A disabled row misses the event, but the turntable removes the chance from the record itself.
  RBEventManager::Removelistener(RBEvents::FRBExtrawTurntableClose, this,
                                 &UIFRBExtraWithdrawChanceItem::FRBExtrawTurntableClose);
}

void UIFRBExtraWithdrawChanceItem::FRBExtrawTurntableClose(std::int64_t time) {
  // Only marks the row, so that a spent chance leaves by the same path as an expired one, in the
  // list's update.
  if (time == timeEnd) isOverTime = true;
}

void UIFRBExtraWithdrawChanceItem::OnBtnClick(SceneObject& trsTarget) {
  if (trsTarget.name() != "btnExtraWithdrawChance") return;
  UIManager::Instance()->OpenWindow<UIFRBTurntable>()->Open();
  RewardDialog::PlayClick();
}

void UIFRBExtraWithdrawChanceRoot::Refresh() {
  const std::vector<std::int64_t>& chances = FRBDataManager::I().extraWithdrawChanceList();
  Resize(static_cast<int>(chances.size()));
  for (std::size_t i = 0; i < chances.size(); ++i) itemList[i]->Init(chances[i]);
}

// May be called for a chance that the turntable has already removed, so the removal has to accept
// an end time that is no longer listed.
void UIFRBExtraWithdrawChanceRoot::Forget(std::int64_t timeEnd) {
  FRBDataManager::I().RemoveExtraWithdrawChance(timeEnd);
}

// Goes out before the base list sends RBWithdrawContent_Dirty.
void UIFRBExtraWithdrawChanceRoot::OnRowsGone() { RBEventManager::Dispatcher(RBEvents::FRBExtraWithdrawChange_Dirty); }

void UIFRBExtraWithdrawItem::Describe(Fields<UIFRBExtraWithdrawItem>& fields) {
  fields.Inherit<CountdownRow>().Add("txtWithdrawAmount", &UIFRBExtraWithdrawItem::txtWithdrawAmount);
}

// Hides the base Init, which still has to be called to start the countdown.
void UIFRBExtraWithdrawItem::Init(int coin, std::int64_t inTimeEnd) {
  txtWithdrawAmount->setText(RBManager::SwitchCoinsToMoney(coin));
  CountdownRow::Init(inTimeEnd);
}

void UIFRBExtraWithdrawItem::OnBtnClick(SceneObject& trsTarget) {
  if (trsTarget.name() != "btnExtraWithdraw") return;
  // Shows a tip and plays the click; neither the record nor a balance is touched.
  UIRBTipsCtr::ShowMsg("余额不足，请多多赚钱");
  RewardDialog::PlayClick();
}

void UIFRBExtraWithdrawRoot::Refresh() {
  const FRBData::WithDrawList& extras = FRBDataManager::I().extraWithdrawList();
  Resize(extras.size());
  auto row = itemList.begin();
  // The record is keyed by end time with the coins as value, the reverse of Init's parameter
  // order. Resize has made one row for each entry, so the iterator stays in range.
  for (const auto& [timeEnd, coins] : extras) (*row++)->As<UIFRBExtraWithdrawItem>()->Init(coins, timeEnd);
}

void UIFRBExtraWithdrawRoot::Forget(std::int64_t timeEnd) { FRBDataManager::I().RemoveExtraWithdraw(timeEnd); }

void UIFRBExtraWithdrawChanceNext::Describe(Fields<UIFRBExtraWithdrawChanceNext>& fields) {
  fields.Add("txtLeftGameTimes", &UIFRBExtraWithdrawChanceNext::txtLeftGameTimes)
      .Add("imgBar", &UIFRBExtraWithdrawChanceNext::imgBar);
}

void UIFRBExtraWithdrawChanceNext::Refresh() {
  object().SetActive(true);
  const ExtraWithdrawProgress progress = FRBManager::I().GetExtraWithdrawNeedGameTimes();
  txtLeftGameTimes->setText(std::to_string(progress.needed));
  // Fills up as games are played: with 2 of 5 still needed, the bar stands at 0.6.
  imgBar->setFillAmount(1 - static_cast<float>(progress.needed) / static_cast<float>(progress.interval));
}
