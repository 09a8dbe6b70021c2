#pragma once

#include "engine/reflect/Fields.h"
#include "foundation/singletons/SingletonScriptable.h"

/// Switches for what the SDK shows, from the data asset of this name.
struct SdkConfig : DaxUtils::SingletonScriptable<SdkConfig> {
  struct AdSettings {
    static void Describe(engine::Fields<AdSettings>& fields);

    bool inter_ad_enabled = true;
    bool banner_ad_enabled = true;
    bool video_ad_enabled = true;
  };

  static void Describe(engine::Fields<SdkConfig>& fields);

  AdSettings adSettings;
  bool enabledNoAdsButton = true;
  bool enabledRateGame = true;
  int rankShowLevel = 1;
};
