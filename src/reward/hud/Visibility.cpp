/*
 * Switches scene objects on or off by the state of the red-bag systems. None of these components
 * listens for changes: the state is read when the object is created, enabled or started.
 */
#include "reward/hud/Visibility.h"

#include "reward/economy/FRBManagerServer.h"
#include "reward/hub/RBManager.h"

using namespace engine;
using namespace RBSDKWrapper;

void ActiveState::Describe(Fields<ActiveState>& fields) {
  fields.Add("activeState", &ActiveState::activeState).Add("activeTarget", &ActiveState::activeTarget);
}

bool ActiveState::IsWanted() const {
  const RBManager& hub = RBManager::I();
  const bool wantsReal = activeState != E_ActiveState::RB_False;
  const bool wantsServer = activeState != E_ActiveState::RB_TRUE;
  if (activeTarget == E_ActiveTarget::Normal) {
    // RB_MIX sets both wishes, so either system being open is enough.
    return (wantsReal && hub.isOpen) || (wantsServer && FRBManagerServer::I().isOpen);
  }
  // A withdraw panel is never wanted for RB_False. Otherwise the flag picks one of the two: when
  // it is true the items panel stays and the percentage panel goes.
  return wantsReal && hub.isOwnWithdrawItems == (activeTarget == E_ActiveTarget::UIRBWithdrawCash_True_Items);
}

void UIRBIBUState::Describe(Fields<UIRBIBUState>& fields) { fields.Add("goArr", &UIRBIBUState::goArr); }

void UIRBIBUState::OnEnable() {
  for (SceneObject* cashFeature : goArr) {
    // Empty slots in the list are skipped.
    if (cashFeature) cashFeature->SetActive(!RBManager::I().IsWhite());
  }
}

void RBModule::FreeRBState::OnStart() { object().SetActive(RBManager::I().adConfig.isShowFreeRBState); }
