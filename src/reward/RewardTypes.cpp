/*
 * Adds the reward layer's types to a type registry: controllers, tips, HUD pieces, windows and
 * their rows. The calls only register types; no window is opened here. The HUD and earning groups
 * repeat the list in RegisterRedBagTypes, while the scene, withdrawing, extras and promotions
 * groups are not part of that list.
 */
#include "reward/RewardTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "reward/celebrations/CelebrationPopUp.h"
#include "reward/celebrations/UIFRBContinuePlay.h"
#include "reward/celebrations/UIFRBLuckTip.h"
#include "reward/celebrations/UIRBSavingPot.h"
#include "reward/celebrations/UIUserLvUp.h"
#include "reward/controllers/FRBCtrl.h"
#include "reward/controllers/FRBServerCtrl.h"
#include "reward/controllers/RBCtrl.h"
#include "reward/dialogs/UIAlertOpen.h"
#include "reward/effects/RBBhvParticle.h"
#include "reward/effects/UIRBFlyItem.h"
#include "reward/extras/ExtraLists.h"
#include "reward/extras/UIDotMove.h"
#include "reward/extras/UIFRBExtraGainRB.h"
#include "reward/extras/UIFRBTurntable.h"
#include "reward/extras/UIFRBWithdrawNotice.h"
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
#include "reward/login/LoginAlerts.h"
#include "reward/offers/UIFRBIntelligentForecast.h"
#include "reward/offers/UIFRBPassLv.h"
#include "reward/offers/UIFRBPassLvAd.h"
#include "reward/offers/UIRBGameRedBag.h"
#include "reward/offers/UIRBPassLvRedBag.h"
#include "reward/promotions/ButtonAnims.h"
#include "reward/promotions/ChooseAdPlatform.h"
#include "reward/promotions/PBActivityAnim.h"
#include "reward/promotions/UIApkLoad.h"
#include "reward/promotions/UIMarquee.h"
#include "reward/promotions/UIRBDownloadReward.h"
#include "reward/promotions/UIRBGameRecommended.h"
#include "reward/share/UIRBShare.h"
#include "reward/sign_in/UICalendarRequest.h"
#include "reward/sign_in/UISignFRBServer.h"
#include "reward/tips/UIAdLoadingTip.h"
#include "reward/tips/UIRBMsgTip.h"
#include "reward/tips/UIRBTipsCtr.h"
#include "reward/withdraw/TestFRB.h"
#include "reward/withdraw/UIFRBWithdrawTip.h"
#include "reward/withdraw/UIFWithdrawCashRoot.h"
#include "reward/withdraw/UIRBWithdrawCash.h"
#include "reward/withdraw/UIRBWithdrawCashRecord.h"
#include "reward/withdraw/UIRBWithdrawCashSuccAlert.h"
#include "reward/withdraw/UIRBWithdrawCashTip.h"
#include "reward/withdraw/UIWithdrawCashRoot.h"
#include "reward/withdraw/UIWithdrawCashRootWithItems.h"
#include "reward/withdraw/WithdrawRow.h"

using namespace RBSDKWrapper;

// Types are passed as template arguments, so a misspelt name stops the build, while a forgotten
// one still builds and shows only when a scene or template names it. RBCtrl and FRBCtrl are both
// added because FRBCtrl stands in for RBCtrl in scenes that start with the real red bags off.
void RegisterRewardTypes(engine::TypeRegistry& types) {
  // The scene
  types.Add<RBCtrl, FRBCtrl, FRBServerCtrl, UIAlertOpen, RBBhvParticle, UIRBFlyItem>();
  // UIRBIIIegalDeviceTips is spelt with three capital I's, and the name has to match its
  // declaration exactly.
  types.Add<UIAdLoadingTip, UIRBMsgTip, UIRBTipsCtr, UILoginFailAlert, UIReloginAlert, UIRBIIIegalDeviceTips>();

  // The HUD
  types.Add<RBInfoRoot, FRBInfoRoot, UIFlyTipRoot, TrsRedBagBtn, trsExtraBtn, UIPigTip>();
  // FreeRBState belongs to RBModule and needs the qualifier; the using directive above covers just
  // RBSDKWrapper.
  types.Add<UIBtnHeader, UIQQInfoSetting, UIHanderMove, ActiveState, UIRBIBUState, RBModule::FreeRBState>();

  // Earning
  types.Add<UIRBPassLvRedBag, UIRBGameRedBag, UIFRBIntelligentForecast, UIFRBPassLv, UIFRBPassLvAd>();
  // FRBCtrl checks whether UIRBGainRedBag is open to decide if the server's last payout still has
  // to be shown.
  types.Add<UIRBGainRedBag, UIFRBSupriceGain, UIFRBGainRB>();
  // CelebrationPopUp has no entry of its own; its fields reach the first two types through Inherit
  // in their Describe.
  types.Add<UIRBFirstWithdrawTip, UIRBEarningsYesterday, UIRBSavingPot, UIFRBLuckTip, UIFRBContinuePlay, UIUserLvUp>();
  types.Add<UISignFRBServer, UISignItemFRBServer, UICalendarRequest, UIRBShare>();

  // Withdrawing
  types.Add<UIRBWithdrawCash, UIWithdrawCashRootWithItems, UIWithdrawCashItem, UIWithdrawCashRoot>();
  types.Add<UIWithdrawRateRule, UIFWithdrawCashRoot, UIFRBWithdrawCashItem, UIFRBWithdrawTip, TestFRB>();
  // The record window and its item are separate types, so each needs its own entry.
  types.Add<UIRBWithdrawCashTip, UIRBWithdrawCashSuccAlert, UIRBWithdrawCashRecord, UIRBWithdrawCashRecordItem>();

  // The extras
  types.Add<UIFRBExtraWithdrawChanceRoot, UIFRBExtraWithdrawChanceItem, UIFRBExtraWithdrawChanceNext>();
  // UIFRBExtraWithdrawRoot and UIFRBExtraWithdrawItem have no include named after them, so find
  // where they are declared before pruning the include list.
  types.Add<UIFRBExtraWithdrawRoot, UIFRBExtraWithdrawItem, UIFRBWithdrawNotice>();
  types.Add<UIFRBTurntable, UIDot, UIDotMove, UIFRBExtraGainRB>();

  // The promotions
  types.Add<UIApkLoad, UIRBGameRecommended, UIRBRecommendItem, UIRBDownloadReward, BtnMoreGameUIAnim>();
  types.Add<ChooseAdPlatform, UIMarquee, UIMarqueeItem, PBActivityAnim, OpenActivityBtnAnim>();
}
