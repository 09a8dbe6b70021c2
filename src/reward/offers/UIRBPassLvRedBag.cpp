#include "reward/offers/UIRBPassLvRedBag.h"

#include <utility>

#include "engine/ui/Image.h"
#include "reward/controllers/RBCtrl.h"
#include "reward/hub/E_RBAudioType.h"
#include "reward/hub/RBManager.h"

using namespace engine;
using namespace RBSDKWrapper;

void UIRBPassLvRedBag::Describe(Fields<UIRBPassLvRedBag>& fields) {
  fields.Inherit<RedBagOffer>()
      .Add("imageTitle", &UIRBPassLvRedBag::imageTitle)
      .Add("spPassLvTitle", &UIRBPassLvRedBag::spPassLvTitle)
      .Add("spOpenRBTitle", &UIRBPassLvRedBag::spOpenRBTitle);
}

void UIRBPassLvRedBag::Open(E_RBPopUpType inType, bool isShowCloseBtn) {
  type = inType;
  if (type == E_RBPopUpType::PassLv) {
    imageTitle->setSprite(spPassLvTitle);
    Offer(E_RBAudioType::passLvRBPopUp, TargetClickedType::RedBag_PassLv);
  } else {
    imageTitle->setSprite(spOpenRBTitle);
    Offer(E_RBAudioType::constRBPopUp, TargetClickedType::RedBag_Open);
  }
  imageTitle->SetNativeSize();

  StopAllRoutines();
  goBtnClose->SetActive(false);
  hasWayOut = isShowCloseBtn;
  if (hasWayOut) ShowCloseButtonLater();
}

void UIRBPassLvRedBag::AskForVideo() {
  // Should the video be refused or fail, the window would hold the player for good.
  if (!std::exchange(hasWayOut, true)) ShowCloseButtonLater();

  const std::string_view adPoint = type == E_RBPopUpType::PassLv ? RBAdType::RedBag_PassLv : RBAdType::RedBag_Open;
  RBManager::I().ShowRBVideo(adPoint, VideoKind::kRedPacket, false, DotRBType::OpenRBBag);
}

void UIRBPassLvRedBag::Close(bool isAd) {
  CloseDialog({this, [this, closed = type, isAd] { AfterClosing(closed, isAd); }});
}

void UIRBPassLvRedBag::AfterClosing(E_RBPopUpType closed, bool isAd) {
  if (closed == E_RBPopUpType::PassLv) {
    RBCtrl::I()->passLvPopUpState = true;
  } else if (isAd && RBManager::I().IsTargetAd(RBAdType::RedBag_Open)) {
    RBCtrl::I()->setRbConstOpenInterval(0);
  }
  if (!isAd) CountRefusal();
}
