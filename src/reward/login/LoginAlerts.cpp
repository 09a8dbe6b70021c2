/*
 * Gives the login dialogs a common way to open and close, where subclasses choose the closing
 * buttons and what follows.
 */
#include "reward/login/LoginAlerts.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "reward/hub/RBManager.h"

using namespace engine;
using RBSDKWrapper::RBManager;

void LoginAlert::Describe(Fields<LoginAlert>& fields) {
  fields.Inherit<RewardDialog>().Add("txtInfo", &LoginAlert::txtInfo);
}

void LoginAlert::Show(std::string_view msgTip) {
  txtInfo->setText(msgTip);
  OpenDialog();
}

void LoginAlert::OnBtnClick(SceneObject& trsTarget) {
  PlayClick();
  if (IsClosedBy(trsTarget.name())) Close();
}

void LoginAlert::Close() {
  // Handed to CloseDialog() as its callback: the object is hidden first, then OnClosed() runs,
  // which in two of the dialogs loads another scene.
  const auto leave = [this] {
    object().SetActive(false);
    OnClosed();
  };
  CloseDialog({this, leave});
}

void LoginAlert::ReturnToLogin() {
  RBManager::I().CloseBanner();
  RBManager::I().setIsWeChatLogin(false);
  Single<Scenes>().Load("Loading");
}

// Bypasses Show(), so the text already in the dialog stays.
void UIRBIIIegalDeviceTips::Open() {
  object().SetActive(true);
  OpenDialog();
}
