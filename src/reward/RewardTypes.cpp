#include "reward/RewardTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "reward/RedBagTypes.h"
#include "reward/controllers/FRBCtrl.h"
#include "reward/controllers/FRBServerCtrl.h"
#include "reward/controllers/RBCtrl.h"
#include "reward/dialogs/UIAlertOpen.h"
#include "reward/effects/RBBhvParticle.h"
#include "reward/effects/UIRBFlyItem.h"
#include "reward/extras/ExtraTypes.h"
#include "reward/login/LoginAlerts.h"
#include "reward/promotions/PromotionTypes.h"
#include "reward/tips/UIAdLoadingTip.h"
#include "reward/tips/UIRBMsgTip.h"
#include "reward/tips/UIRBTipsCtr.h"
#include "reward/withdraw/WithdrawTypes.h"

void RegisterRewardTypes(engine::TypeRegistry& types) {
  types.Add<RBSDKWrapper::RBCtrl, RBSDKWrapper::FRBCtrl, RBSDKWrapper::FRBServerCtrl>();
  types.Add<UIAlertOpen>();
  types.Add<UILoginFailAlert, UIReloginAlert, UIRBIIIegalDeviceTips>();
  types.Add<RBBhvParticle, UIRBFlyItem>();
  types.Add<UIAdLoadingTip, UIRBMsgTip, UIRBTipsCtr>();
  RegisterRedBagTypes(types);
  RegisterWithdrawTypes(types);
  RegisterExtraTypes(types);
  RegisterPromotionTypes(types);
}
