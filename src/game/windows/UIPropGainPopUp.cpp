/*
 * Offers a prop in return for watching a video. Open stores the kind and the amount, the ad button
 * requests the video, and the success event pays out what was stored. The event is only heard
 * while the component is enabled. isPaid links the steps: Open clears it and the payout sets it,
 * so one opening stops offering videos after its reward.
 */
#include "game/windows/UIPropGainPopUp.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/App.h"
#include "game/props/PropCtrl.h"
#include "reward/events/RBEventManager.h"
#include "reward/events/RBEvents.h"
#include "reward/hub/DotCommand.h"
#include "reward/hub/RBAdType.h"
#include "reward/hub/RBManager.h"

using namespace engine;
using namespace RBSDKWrapper;

namespace {

constexpr float kTakeOffTime = 0.5f;

}  // namespace

void UIPropGainPopUp::Describe(Fields<UIPropGainPopUp>& fields) {
  fields.Inherit<RewardDialog>()
      .Add("imgItem", &UIPropGainPopUp::imgItem)
      .Add("txtItemNum", &UIPropGainPopUp::txtItemNum)
      .Add("spriteAtlasProp", &UIPropGainPopUp::spriteAtlasProp);
}

void UIPropGainPopUp::OnEnable() {
  RBEventManager::Addlistener(RBEvents::ADRBSucc, this, &UIPropGainPopUp::ADShow_RedBag);
}

void UIPropGainPopUp::OnDisable() {
  RBEventManager::Removelistener(RBEvents::ADRBSucc, this, &UIPropGainPopUp::ADShow_RedBag);
}

void UIPropGainPopUp::Open(E_PropType type, int inRewardNum) {
  OpenDialog();
  isPaid = false;
  mType = type;
  mRewardNum = inRewardNum;
  imgItem->setSprite(PropCtrl::GetSpriteByType(*spriteAtlasProp, type));
  imgItem->SetNativeSize();
  txtItemNum->setText("x" + std::to_string(inRewardNum));
}

void UIPropGainPopUp::OnBtnClick(SceneObject& trsTarget) {
  if (trsTarget.name() == "btnClose") {
    CloseDialog();
  } else if (trsTarget.name() == "btnAd" && isShowing() && !isPaid) {
    // Nothing is paid at this point; the reward waits for ADRBSucc.
    RBManager::I().ShowVideo(RBAdType::BuyProp, false, false, DotRBType::Common_AD, true);
  }
}

void UIPropGainPopUp::ADShow_RedBag() {
  // The event can also report other kinds of ad, which must not pay out a prop here.
  if (!RBManager::I().IsTargetAd(RBAdType::BuyProp)) return;
  // Set at once, because the dialog stays open for another half second, in which the ad button
  // could be pressed again.
  isPaid = true;
  App::PropCtrl().FlyToButton(mType, imgItem->transform().position(), *spriteAtlasProp, mRewardNum);
  // The delay lets the prop set off from the picture's place before the dialog closes.
  StartRoutine(CloseAfterTakeOff());
}

Routine UIPropGainPopUp::CloseAfterTakeOff() {
  co_await Seconds(kTakeOffTime);
  CloseDialog();
}
