/*
 * Shows past withdrawals in a recycling list. Opening hides the content and asks the hub for the
 * records; the callback stores them, shows the content and tells the list how many there are. The
 * list then gets its rows from RefreshItem, which reads the stored records, so these and the count
 * must change together.
 */
#include "reward/withdraw/UIRBWithdrawCashRecord.h"

#include <fmt/format.h>

#include <utility>

#include "engine/ui/Text.h"
#include "engine/ui/controls/RecyclingList.h"
#include "foundation/windows/UIManager.h"
#include "reward/dialogs/RewardDialog.h"
#include "reward/hub/RBManager.h"

using namespace engine;
using namespace RBSDKWrapper;

void UIRBWithdrawCashRecordItem::Describe(Fields<UIRBWithdrawCashRecordItem>& fields) {
  fields.Add("txtTime", &UIRBWithdrawCashRecordItem::txtTime)
      .Add("txtState", &UIRBWithdrawCashRecordItem::txtState)
      .Add("txtMoney", &UIRBWithdrawCashRecordItem::txtMoney);
}

void UIRBWithdrawCashRecordItem::SetData(const DaxNative::Ads::TxRecordData& data) {
  txtTime->setText(data.date);
  txtMoney->setText(fmt::format("+{}元", RBManager::SwitchCentsToMoney(data.money)));
  txtState->setText(data.state);
}

void UIRBWithdrawCashRecord::Describe(Fields<UIRBWithdrawCashRecord>& fields) {
  fields.Add("goContent", &UIRBWithdrawCashRecord::goContent)
      .Add("goEmpty", &UIRBWithdrawCashRecord::goEmpty, "shown in place of a list without records")
      .Add("listView", &UIRBWithdrawCashRecord::listView)
      .Method("OnBtnClick", &UIRBWithdrawCashRecord::OnBtnClick);
}

void UIRBWithdrawCashRecord::OnCreate() { UIManager::AddBtnListener(object()); }

void UIRBWithdrawCashRecord::Open() {
  object().SetAsLastSibling();
  // Stays hidden until the answer, so that neither old rows nor the empty notice show in the
  // meantime.
  goContent->SetActive(false);
  RBManager::I().RequestTxRecord({this, &UIRBWithdrawCashRecord::ShowRecords});
  UIManager::Instance()->RefreshDialogNums();
}

void UIRBWithdrawCashRecord::Close() {
  object().SetActive(false);
  UIManager::Instance()->RefreshDialogNums();
}

void UIRBWithdrawCashRecord::ShowRecords() {
  mDataList = RBManager::I().GetTxRecordData();
  goContent->SetActive(true);
  goEmpty->SetActive(mDataList.empty());
  const int count = static_cast<int>(mDataList.size());
  // The list is set up with the first answer only. The exchange clears the flag in the same step,
  // so later answers just change the count.
  if (std::exchange(isFrist, false)) {
    listView->Init(count, this, &UIRBWithdrawCashRecord::RefreshItem);
  } else {
    listView->SetItemCount(count);
  }
}

RecycledItem* UIRBWithdrawCashRecord::RefreshItem(RecyclingList& view, int index) {
  // An index outside the records gives null: with 3 records, 0 to 2 have a row and 3 has none.
  if (index < 0 || index >= std::ssize(mDataList)) return nullptr;
  RecycledItem& row = view.NewItem("uiRBWithdrawCashRecordItem");
  row.object().Get<UIRBWithdrawCashRecordItem>()->SetData(mDataList[index]);
  return &row;
}

void UIRBWithdrawCashRecord::OnBtnClick(SceneObject& trsTarget) {
  if (trsTarget.name() != "btnClose") return;
  Close();
  RewardDialog::PlayClick();
}
