#include "reward/offers/UIFRBPassLvAd.h"

#include "reward/controllers/RBCtrl.h"
#include "reward/hub/E_RBAudioType.h"
#include "reward/hub/RBManager.h"

using namespace engine;
using namespace RBSDKWrapper;

void UIFRBPassLvAd::Describe(Fields<UIFRBPassLvAd>& fields) {
  fields.Inherit<RedBagOffer>().Method("Open", &UIFRBPassLvAd::Open);
}

void UIFRBPassLvAd::Open() {
  Offer(E_RBAudioType::passLvRBPopUp, TargetClickedType::RedBag_PassLv);
  ShowCloseButtonLater();
}

void UIFRBPassLvAd::AskForVideo() {
  RBManager::I().ShowRBVideo(RBAdType::FRedBag_PassLvAd, VideoKind::kRedPacket, false, DotRBType::Common_AD);
  Close(false);
}

void UIFRBPassLvAd::Close(bool /*isAd*/) {
  CloseDialog([] { RBCtrl::I()->passLvPopUpState = true; });
}
