/*
 * Fills and colours the rows of the withdraw panels. Init stores a copy of the item, from which
 * the panel later learns what was chosen, and then writes the texts. The colour follows from two
 * states of the toggle, whether it is on and whether it can be used.
 */
#include "reward/withdraw/WithdrawRow.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "reward/events/RBEventManager.h"
#include "reward/hub/RBManager.h"

using namespace engine;
using namespace DaxNative::Ads;
using namespace RBSDKWrapper;

namespace {

std::string TimesLeftToday(int times) { return fmt::format("今日剩余{}次", times); }

}  // namespace

void WithdrawRow::Describe(Fields<WithdrawRow>& fields) {
  fields.Add("txtValue", &WithdrawRow::txtValue)
      .Add("txtLeftTip", &WithdrawRow::txtLeftTip)
      .Add("goRemainTimesRoot", &WithdrawRow::goRemainTimesRoot)
      .Add("selectedColor", &WithdrawRow::selectedColor)
      .Add("idleColor", &WithdrawRow::idleColor)
      .Add("grayColor", &WithdrawRow::grayColor)
      .Method("RefrshColor", &WithdrawRow::RefrshColor);
}

Toggle& WithdrawRow::toggle() const { return *object().Get<Toggle>(); }

void WithdrawRow::GrayState(bool isGray) {
  // RefrshColor reads this flag back, so a gray row stays gray when its toggle changes.
  toggle().setInteractable(!isGray);
  txtValue->setColor(isGray ? grayColor : kWhite);
}

void WithdrawRow::RefrshColor() {
  const Color live = toggle().isOn() ? selectedColor : idleColor;
  txtValue->setColor(toggle().interactable() ? live : grayColor);
}

void UIWithdrawCashItem::Init(const WithDrawJsonMissionData& inData) {
  data = inData;
  const bool hasTimes = data.remainTimes != 0;
  // Having no times left is not enough to gray the row: the hub must also answer yes for this
  // amount. Otherwise the row can still be chosen, and `goRemainTimesRoot` is hidden.
  const bool isUsedUp = !hasTimes && RBManager::I().IsWithdrawTargetMoney(data.curMoney);
  txtValue->setText(RBManager::SwitchCoinsToMoney(data.totalCount) + "元");
  txtLeftTip->setText(hasTimes ? TimesLeftToday(data.remainTimes) : "明日再来");
  goRemainTimesRoot->SetActive(hasTimes || isUsedUp);
  GrayState(isUsedUp);
}

void UIFRBWithdrawCashItem::Describe(Fields<UIFRBWithdrawCashItem>& fields) {
  fields.Inherit<WithdrawRow>().Method("OnToggleClick", &UIFRBWithdrawCashItem::OnToggleClick);
}

void UIFRBWithdrawCashItem::Init(const WithDrawJsonMissionFalseData& inData, bool isSpecial) {
  data = inData;
  txtValue->setText(RBManager::SwitchCoinsToMoney(data.number, isSpecial ? 2 : 0) + "元");
  txtLeftTip->setText(TimesLeftToday(data.dailyWithdrawalTimes));
}

void UIFRBWithdrawCashItem::OnToggleClick(bool isOn) {
  // When the choice moves, one toggle goes off and another comes on; answering only the latter
  // sends one event instead of two.
  if (isOn) RBEventManager::Dispatcher(RBEvents::FRB_RefreshWithdrawDesc);
}
