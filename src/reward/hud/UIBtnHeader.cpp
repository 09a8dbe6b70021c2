/*
 * Loads the WeChat avatar into the header image at the start and again whenever the withdraw state
 * arrives.
 */
#include "reward/hud/UIBtnHeader.h"

#include "engine/ui/Image.h"
#include "reward/events/RBEventManager.h"
#include "reward/hub/RBManager.h"

using namespace engine;
using namespace RBSDKWrapper;

void UIBtnHeader::Describe(Fields<UIBtnHeader>& fields) { fields.Add("imgHeader", &UIBtnHeader::imgHeader); }

void UIBtnHeader::OnEnable() {
  RBEventManager::Addlistener(RBEvents::RequestWithDrawTaskState_Succ, this,
                              &UIBtnHeader::RequestWithDrawTaskState_Succ);
}

void UIBtnHeader::OnDisable() {
  RBEventManager::Removelistener(RBEvents::RequestWithDrawTaskState_Succ, this,
                                 &UIBtnHeader::RequestWithDrawTaskState_Succ);
}

void UIBtnHeader::RequestWithDrawTaskState_Succ() {
  // Ends a load still under way, so an older one cannot finish late and overwrite the newer
  // picture. It stops every routine of this component, including any added later.
  StopAllRoutines();
  StartRoutine(RBManager::I().LoadWechatHead(imgHeader));
}
