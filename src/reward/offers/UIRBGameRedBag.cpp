#include "reward/offers/UIRBGameRedBag.h"

#include "game/App.h"
#include "game/barriers/BarrierItemCtrl.h"
#include "reward/hub/E_RBAudioType.h"
#include "reward/hub/RBManager.h"

using namespace engine;
using namespace RBSDKWrapper;

void UIRBGameRedBag::Describe(Fields<UIRBGameRedBag>& fields) { fields.Inherit<RedBagOffer>(); }

void UIRBGameRedBag::Open() { Offer(E_RBAudioType::gameRBPopUp, TargetClickedType::RedBag_Barrier); }

void UIRBGameRedBag::AskForVideo() {
  RBManager::I().ShowRBVideo(RBAdType::RedBag_Game, VideoKind::kRedPacket, false, DotRBType::OpenRBBag);
}

void UIRBGameRedBag::Close(bool isAd) {
  CloseDialog();
  App::BarrierItemCtrl().isBrokenRB = false;
  if (!isAd) CountRefusal();
}
