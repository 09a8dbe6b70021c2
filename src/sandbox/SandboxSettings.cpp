/*
 * Turns one section of the program's settings into a checked struct. Describe ties each key to its
 * field, ReadSettings fills the fields, and Read then throws for values out of range, so a caller
 * gets either a usable struct or an error. One default depends on another setting, which is why
 * Read settles it last.
 */
#include "sandbox/SandboxSettings.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Records.h"

namespace sandbox {

using namespace engine;

namespace {

constexpr float kLongestVideo = 3600;  // seconds

void Require(bool holds, std::string_view key, std::string_view what) {
  if (!holds) throw Error(fmt::format("the setting {} must be {}", Quoted(fmt::format("sandbox.{}", key)), what));
}

}  // namespace

SandboxSettings SandboxSettings::Read() {
  auto settings = ReadSettings<SandboxSettings>("sandbox");
  // Both ends are allowed, and a NaN fails the first comparison, so it is refused too.
  Require(settings.videoSeconds >= 0 && settings.videoSeconds <= kLongestVideo, "videoSeconds",
          fmt::format("seconds from 0 to {}", kLongestVideo));
  // hbModel and tof are left out, since -1 has a meaning in both.
  for (const auto& [key, value] : {std::pair{"frozenTime", settings.frozenTime},
                                   {"dailyVideoCap", settings.dailyVideoCap},
                                   {"levelsPerRedBag", settings.levelsPerRedBag},
                                   {"barriersPerLevel", settings.barriersPerLevel},
                                   {"combosPerRedBag", settings.combosPerRedBag},
                                   {"gamesBeforeRewardVideos", settings.gamesBeforeRewardVideos}}) {
    Require(value >= 0, key, "0 or more");
  }
  // Once read, a tof of 1 from the settings looks just like the default of 1, so the settings
  // themselves are asked for the key. With hbModel at -1, a missing tof turns into -1, while a
  // written 1 stays.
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
