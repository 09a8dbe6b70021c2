/*
 * Offers an extra withdrawal of a freshly drawn amount. Open draws and shows the amount; accepting
 * it stores the amount with an end time and notifies the listeners, while declining just closes
 * the window.
 */
#include "reward/extras/UIFRBWithdrawNotice.h"

#include "engine/ui/Text.h"
#include "reward/economy/FRBDataManager.h"
#include "reward/economy/FRBManager.h"
#include "reward/events/RBEventManager.h"
#include "reward/hub/RBManager.h"

using namespace engine;
using namespace RBSDKWrapper;

void UIFRBWithdrawNotice::Describe(Fields<UIFRBWithdrawNotice>& fields) {
  fields.Inherit<RewardDialog>()
      .Add("txtWithdrawAmount", &UIFRBWithdrawNotice::txtWithdrawAmount)
      .Add("txtNeedGameTimes", &UIFRBWithdrawNotice::txtNeedGameTimes)
      .Method("Open", &UIFRBWithdrawNotice::Open);
}

void UIFRBWithdrawNotice::Open() {
  OpenDialog();
  // Kept so that the amount accepted is the one shown; Close must not draw again.
  mExtraCoin = FRBManager::I().GetExtraWithdrawAmout();
  txtWithdrawAmount->setText(RBManager::SwitchCoinsToMoney(mExtraCoin));
  txtNeedGameTimes->setText(std::to_string(FRBManager::I().GetExtraWithdrawNeedGameTimes().needed));
}

void UIFRBWithdrawNotice::Close(bool isWithdraw) {
  // A second click while the window is closing adds no second entry.
  if (isWithdraw && isShowing()) {
    // The interval is in seconds and the record in milliseconds: 600 becomes 600000 from now.
    FRBDataManager::I().AddExtraWithdraw(Time().utcMillis() + FRBManager::I().extraInterval() * 1000, mExtraCoin);
    // Sent once the entry is stored, so listeners that reread the record find it.
    RBEventManager::Dispatcher(RBEvents::FRBExtraWithdraw_Dirty);
    RBEventManager::Dispatcher(RBEvents::RBWithdrawContent_Dirty);
  }
  CloseDialog();
}

void UIFRBWithdrawNotice::OnBtnClick(SceneObject& trsTarget) {
  PlayClick();
  if (trsTarget.name() == "btnWithdraw") Close(true);
  if (trsTarget.name() == "btnClose") Close(false);
}
