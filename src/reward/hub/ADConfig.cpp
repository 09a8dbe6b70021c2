/*
 * Binds the members of ADConfig to the keys of the settings asset. RBManager::Init loads that
 * asset and uses the struct's defaults when loading yields nothing.
 */
#include "reward/hub/ADConfig.h"

#include "engine/reflect/Fields.h"

namespace RBSDKWrapper {

void ADConfig::Describe(engine::Fields<ADConfig>& fields) {
  // The keys repeat the member names letter for letter, pasLv_interval included; a key respelled
  // here would no longer match the name used in existing data.
  fields.Add("gaming_state", &ADConfig::gaming_state)
      .Add("gaming_num", &ADConfig::gaming_num)
      .Add("passLv_state", &ADConfig::passLv_state)
      .Add("pasLv_interval", &ADConfig::pasLv_interval)
      .Add("passLv_close_interstitial_state", &ADConfig::passLv_close_interstitial_state)
      .Add("passLv_interstitial_state", &ADConfig::passLv_interstitial_state)
      .Add("passLv_interstitial_interval", &ADConfig::passLv_interstitial_interval)
      .Add("banner_state", &ADConfig::banner_state)
      .Add("withdrawLayer_interstitial_state", &ADConfig::withdrawLayer_interstitial_state)
      .Add("result_noWatchAd_continue_type", &ADConfig::result_noWatchAd_continue_type)
      .Add("isWithdrawPercentage", &ADConfig::isWithdrawPercentage)
      .Add("isShowFreeRBState", &ADConfig::isShowFreeRBState);
}

}  // namespace RBSDKWrapper
