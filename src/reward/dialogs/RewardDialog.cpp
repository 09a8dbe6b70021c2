/*
 * Gives reward windows their shared opening, closing and button wiring, and leaves animation and
 * ad handling to UIAlertOpen.
 */
#include "reward/dialogs/RewardDialog.h"

#include <utility>

#include "foundation/sound/AudioManager.h"
#include "foundation/windows/UIManager.h"
#include "reward/dialogs/UIAlertOpen.h"
#include "reward/hub/E_RBAudioType.h"

using namespace engine;
using namespace RBSDKWrapper;

void RewardDialog::Describe(Fields<RewardDialog>& fields) { fields.Method("OnBtnClick", &RewardDialog::OnBtnClick); }

void RewardDialog::PlayClick() { AudioManager::Instance().Play(E_RBAudioType::Click); }

// A subclass that overrides this must call it as well, or its buttons are not registered here.
void RewardDialog::OnCreate() { UIManager::AddBtnListener(object()); }

void RewardDialog::OpenDialog() {
  object().SetAsLastSibling();
  OpenDialogInPlace();
}

void RewardDialog::OpenDialogInPlace() {
  mIsShowing = true;
  // A window laid out without a UIAlertOpen gets one on first use.
  object().GetOrAdd<UIAlertOpen>().Open();
}

void RewardDialog::CloseDialog(Callback<> afterwards) {
  // Cleared before the pop-out starts, so `afterwards` already finds isShowing() false.
  mIsShowing = false;
  object().GetOrAdd<UIAlertOpen>().Close(std::move(afterwards));
}
