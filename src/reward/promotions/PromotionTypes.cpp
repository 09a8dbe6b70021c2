#include "reward/promotions/PromotionTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "reward/promotions/ButtonAnims.h"
#include "reward/promotions/ChooseAdPlatform.h"
#include "reward/promotions/PBActivityAnim.h"
#include "reward/promotions/UIApkLoad.h"
#include "reward/promotions/UIMarquee.h"
#include "reward/promotions/UIRBDownloadReward.h"
#include "reward/promotions/UIRBGameRecommended.h"

void RegisterPromotionTypes(engine::TypeRegistry& types) {
  types.Add<UIApkLoad, UIRBGameRecommended, UIRBRecommendItem, UIRBDownloadReward, BtnMoreGameUIAnim>();
  types.Add<ChooseAdPlatform>();
  types.Add<UIMarquee, UIMarqueeItem>();
  types.Add<PBActivityAnim, OpenActivityBtnAnim>();
}
