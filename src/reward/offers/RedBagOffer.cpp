/*
 * Carries the life of a sealed red-bag offer: it pops in, the seal asks for a video, and the offer
 * closes either as watched or as refused. Subclasses supply the video request and the closing
 * itself. The close button passes false to Close(), the start of a video passes true.
 */
#include "reward/offers/RedBagOffer.h"

#include "foundation/sound/AudioManager.h"
#include "reward/controllers/RBCtrl.h"
#include "reward/dialogs/AdButton.h"
#include "reward/effects/RBBhvParticle.h"
#include "reward/events/RBEventManager.h"
#include "reward/hub/RBManager.h"

using namespace engine;
using namespace RBSDKWrapper;

namespace {

constexpr int kRefusalsPerCardAd = 2;

}  // namespace

void RedBagOffer::Describe(Fields<RedBagOffer>& fields) {
  fields.Inherit<RewardDialog>()
      .Add("btnOpen", &RedBagOffer::btnOpen, "the seal")
      .Add("goBtnClose", &RedBagOffer::goBtnClose)
      .Add("goPSClickCircleBtn", &RedBagOffer::goPSClickCircleBtn, "played when the seal is released");
}

void RedBagOffer::OnCreate() {
  // The override replaces the base version, so the base setup has to be called by hand.
  RewardDialog::OnCreate();
  AdButton::Wire(*btnOpen, {this, &RedBagOffer::OnSealReleased});
}

void RedBagOffer::OnEnable() {
  // OnDisable() asks the same question again, so an offer's answer must not change while it is
  // enabled, or adding and removing would no longer match.
  if (ClosesAsWatched()) RBEventManager::Addlistener(RBEvents::ADRB_PlayStart, this, &RedBagOffer::AdSucc);
}

void RedBagOffer::OnDisable() {
  if (ClosesAsWatched()) RBEventManager::Removelistener(RBEvents::ADRB_PlayStart, this, &RedBagOffer::AdSucc);
}

void RedBagOffer::Offer(std::string_view sound, std::string_view caseType) {
  AudioManager::Instance().Play(sound);
  btnOpen->Get<AdButton>()->caseType = caseType;
  // Clears the effect of an earlier release before the dialog is shown again.
  goPSClickCircleBtn->SetActive(false);
  OpenDialog();
}

void RedBagOffer::ShowCloseButtonLater() { RBCtrl::DelayShowObject(*this, *goBtnClose); }

void RedBagOffer::OnSealReleased() {
  goPSClickCircleBtn->Get<RBBhvParticle>()->Play();
  AskForVideo();
}

void RedBagOffer::OnBtnClick(SceneObject& trsTarget) {
  PlayClick();
  if (trsTarget.name() == "btnClose") Close(false);
}

void RedBagOffer::CountRefusal() {
  RBManager& hub = RBManager::I();
  // The count lives in RBManager, so refusals of different offers add up. The first makes it 1 and
  // returns; the second makes it 2, resets it to 0 and forces the card ad.
  if (++hub.adCloseNum < kRefusalsPerCardAd) return;
  hub.adCloseNum = 0;
  RBCtrl::I()->ForceCardAd();
}
