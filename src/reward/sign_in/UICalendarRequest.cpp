#include "reward/sign_in/UICalendarRequest.h"

#include "reward/hub/RBManager.h"

using namespace engine;
using namespace RBSDKWrapper;

void UICalendarRequest::Describe(Fields<UICalendarRequest>& fields) {
  fields.Inherit<RewardDialog>().Method("Open", &UICalendarRequest::Open);
}

void UICalendarRequest::Close() {
  RBManager::I().RequestCalendarPermission();
  CloseDialog();
}

void UICalendarRequest::OnBtnClick(SceneObject& trsTarget) {
  if (trsTarget.name() == "btnSure") Close();
}
