#include "sandbox/SandboxSettings.h"

#include "engine/core/Json.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/Records.h"

namespace sandbox {

using namespace engine;

SandboxSettings SandboxSettings::Read() {
  auto settings = ReadSettings<SandboxSettings>("sandbox");
  const bool isTofSet = Runtime::Current().settings().contains(Json::json_pointer("/sandbox/tof"));
  if (!isTofSet && settings.hbModel == kVirtualOnly) settings.tof = -1;
  return settings;
}

void SandboxSettings::Describe(Fields<SandboxSettings>& fields) {
  fields.Add("channel", &SandboxSettings::channel)
      .Add("isIBU", &SandboxSettings::isIBU)
      .Add("hbModel", &SandboxSettings::hbModel)
      .Add("tof", &SandboxSettings::tof)
      .Add("frozenTime", &SandboxSettings::frozenTime)
      .Add("dailyVideoCap", &SandboxSettings::dailyVideoCap)
      .Add("videoSeconds", &SandboxSettings::videoSeconds)
      .Add("nativeAds", &SandboxSettings::nativeAds)
      .Add("is1000Available", &SandboxSettings::is1000Available)
      .Add("levelsPerRedBag", &SandboxSettings::levelsPerRedBag)
      .Add("barriersPerLevel", &SandboxSettings::barriersPerLevel)
      .Add("combosPerRedBag", &SandboxSettings::combosPerRedBag)
      .Add("gamesBeforeRewardVideos", &SandboxSettings::gamesBeforeRewardVideos)
      .Add("loginFails", &SandboxSettings::loginFails)
      .Add("videoFails", &SandboxSettings::videoFails)
      .Add("withdrawFails", &SandboxSettings::withdrawFails);
}

}  // namespace sandbox
