/*
 * Adds the red-bag windows and HUD pieces to a type registry in one call. Each type here is also
 * added by RegisterRewardTypes, so a new one may belong in both lists, and calling both on one
 * registry depends on how Add treats a type it already holds.
 */
#include "reward/RedBagTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "reward/celebrations/CelebrationPopUp.h"
#include "reward/celebrations/UIFRBContinuePlay.h"
#include "reward/celebrations/UIFRBLuckTip.h"
#include "reward/celebrations/UIRBSavingPot.h"
#include "reward/celebrations/UIUserLvUp.h"
#include "reward/gains/UIFRBGainRB.h"
#include "reward/gains/UIFRBSupriceGain.h"
#include "reward/gains/UIRBGainRedBag.h"
#include "reward/hud/FRBInfoRoot.h"
#include "reward/hud/RBInfoRoot.h"
#include "reward/hud/TrsRedBagBtn.h"
#include "reward/hud/UIBtnHeader.h"
#include "reward/hud/UIFlyTipRoot.h"
#include "reward/hud/UIHanderMove.h"
#include "reward/hud/UIPigTip.h"
#include "reward/hud/UIQQInfoSetting.h"
#include "reward/hud/Visibility.h"
#include "reward/hud/trsExtraBtn.h"
#include "reward/offers/UIFRBIntelligentForecast.h"
#include "reward/offers/UIFRBPassLv.h"
#include "reward/offers/UIFRBPassLvAd.h"
#include "reward/offers/UIRBGameRedBag.h"
#include "reward/offers/UIRBPassLvRedBag.h"
#include "reward/share/UIRBShare.h"
#include "reward/sign_in/UICalendarRequest.h"
#include "reward/sign_in/UISignFRBServer.h"

void RegisterRedBagTypes(engine::TypeRegistry& types) {
  types.Add<UIRBPassLvRedBag, UIRBGameRedBag, UIFRBIntelligentForecast, UIFRBPassLv, UIFRBPassLvAd>();
  types.Add<UIRBGainRedBag, UIFRBSupriceGain, UIFRBGainRB>();
  // The first two derive from CelebrationPopUp, which is not registered itself.
  types.Add<UIRBFirstWithdrawTip, UIRBEarningsYesterday, UIRBSavingPot, UIFRBLuckTip, UIFRBContinuePlay, UIUserLvUp>();
  types.Add<UISignFRBServer, UISignItemFRBServer, UICalendarRequest, UIRBShare>();
  types.Add<RBInfoRoot, FRBInfoRoot, UIFlyTipRoot, TrsRedBagBtn, trsExtraBtn, UIPigTip>();
  // ActiveState, UIRBIBUState and FreeRBState come from headers with other names, so an include
  // that looks unused may be needed here.
  types.Add<UIBtnHeader, UIQQInfoSetting, UIHanderMove, ActiveState, UIRBIBUState, RBModule::FreeRBState>();
}
