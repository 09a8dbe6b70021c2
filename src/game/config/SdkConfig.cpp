/*
 * Lists the switches of SdkConfig under the names by which the reflection layer knows them; the ad
 * switches form a nested group with a Describe of its own.
 */
#include "game/config/SdkConfig.h"

using namespace engine;

void SdkConfig::AdSettings::Describe(Fields<AdSettings>& fields) {
  fields.Add("inter_ad_enabled", &AdSettings::inter_ad_enabled)
      .Add("banner_ad_enabled", &AdSettings::banner_ad_enabled)
      .Add("video_ad_enabled", &AdSettings::video_ad_enabled);
}

void SdkConfig::Describe(Fields<SdkConfig>& fields) {
  fields.Add("adSettings", &SdkConfig::adSettings)
      .Add("enabledNoAdsButton", &SdkConfig::enabledNoAdsButton)
      .Add("enabledRateGame", &SdkConfig::enabledRateGame)
      .Add("rankShowLevel", &SdkConfig::rankShowLevel);
}
