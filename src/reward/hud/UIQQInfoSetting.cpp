/*
 * Fills in the support contact each time the component is enabled, and shows its line only if
 * there is a contact and RBManager allows it. Only the child line is switched, so this component's
 * own object stays active.
 */
#include "reward/hud/UIQQInfoSetting.h"

#include "engine/ui/Text.h"
#include "reward/hub/RBManager.h"

using namespace engine;
using namespace RBSDKWrapper;

void UIQQInfoSetting::Describe(Fields<UIQQInfoSetting>& fields) {
  fields.Add("txtQQ", &UIQQInfoSetting::txtQQ).Add("goRoot", &UIQQInfoSetting::goRoot, "a child: the whole line");
}

void UIQQInfoSetting::ShowQQ() {
  const std::string contact = RBManager::I().GetQQ();
  txtQQ->setText(contact);
  goRoot->SetActive(!contact.empty() && RBManager::I().isShowQQ);
}
