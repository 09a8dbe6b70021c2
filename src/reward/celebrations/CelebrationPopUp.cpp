/*
 * Drives a pop-up from its animation: Open resets it and starts the Animator, the animation calls
 * Effect for the fireworks, and the buttons appear one second later. From there BtnClose only
 * closes, while BtnSure opens the withdraw window as well.
 */
#include "reward/celebrations/CelebrationPopUp.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/SweepEffect.h"
#include "engine/ui/Text.h"
#include "foundation/sound/AudioManager.h"
#include "foundation/windows/UIManager.h"
#include "reward/dialogs/RewardDialog.h"
#include "reward/hub/E_RBAudioType.h"
#include "reward/withdraw/UIRBWithdrawCash.h"

using namespace engine;
using namespace RBSDKWrapper;

namespace {

constexpr float kButtonsDelay = 1;

}  // namespace

void CelebrationPopUp::Describe(Fields<CelebrationPopUp>& fields) {
  fields.Add("btnRoot", &CelebrationPopUp::btnRoot)
      .Add("psEffect", &CelebrationPopUp::psEffect)
      .Add("shine", &CelebrationPopUp::shine)
      .Add("txtValue", &CelebrationPopUp::txtValue)
      .Method("Effect", &CelebrationPopUp::Effect)
      .Method("BtnClose", &CelebrationPopUp::BtnClose)
      .Method("BtnSure", &CelebrationPopUp::BtnSure);
}

void CelebrationPopUp::Open() {
  object().SetAsLastSibling();
  UIManager::Instance()->LockUserTouch();
  // An earlier showing leaves the buttons and the particles switched on, so both are hidden again
  // before the animation starts.
  btnRoot->SetActive(false);
  psEffect->object().SetActive(false);
  // type() gives the derived class, so UIRBFirstWithdrawTip plays the state of that name; renaming
  // a subclass means renaming its state too.
  object().Get<Animator>()->Play(std::string(type().name));
}

void CelebrationPopUp::Effect() {
  AudioManager::Instance().Play(E_RBAudioType::FireWork);
  StartRoutine(PlayEffect());
}

Routine CelebrationPopUp::PlayEffect() {
  psEffect->object().SetActive(true);
  psEffect->Play();
  shine->Play();
  co_await Seconds(kButtonsDelay);
  btnRoot->SetActive(true);
}

void CelebrationPopUp::BtnClose() {
  RewardDialog::PlayClick();
  Close();
}

void CelebrationPopUp::BtnSure() {
  RewardDialog::PlayClick();
  UIManager::Instance()->OpenWindow<UIRBWithdrawCash>()->Open(false);
  Close();
}
