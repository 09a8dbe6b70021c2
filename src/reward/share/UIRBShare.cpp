#include "reward/share/UIRBShare.h"

#include "engine/ui/Image.h"
#include "reward/hub/RBManager.h"
#include "reward/hub/Sdk.h"

using namespace engine;
using namespace RBSDKWrapper;

void UIRBShare::Describe(Fields<UIRBShare>& fields) {
  fields.Inherit<RewardDialog>().Add("ShareIma", &UIRBShare::ShareIma, "shows the QR picture");
}

void UIRBShare::OnCreate() {
  RewardDialog::OnCreate();
  BaseToTexture(Sdk().GetZxingStr());
}

void UIRBShare::BaseToTexture(std::string_view str) { RBManager::LoadBase64Img(*ShareIma, str); }

void UIRBShare::OnBtnClick(SceneObject& trsTarget) {
  if (trsTarget.name() == "btnWx") {
    RBManager::I().ShareFriends();
  } else if (trsTarget.name() == "btnShare") {
    RBManager::I().ShareMoments();
  } else if (trsTarget.name() == "btnClose") {
    Close();
  }
  PlayClick();
}
