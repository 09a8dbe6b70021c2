#pragma once

#include <string>

#include "engine/reflect/TypeInfo.h"

namespace sandbox {

/// The section "sandbox" of the settings: what the simulated SDK reports, and how it misbehaves on request.
struct SandboxSettings {
  static constexpr int kVirtualOnly = -1;
  static constexpr int kRealOnly = 1;

  std::string channel = "sandbox";
  bool isIBU = true;
  int hbModel = 0;     ///< `kVirtualOnly`, `kRealOnly`, or anything else for both kinds of red bag.
  int tof = 1;         ///< Unless it is set, -1 with `kVirtualOnly`, so that a video does not bring real red bags back.
  int frozenTime = 3;  ///< Seconds from one red-bag video's request to the next.
  int dailyVideoCap = 100;
  float videoSeconds = 3;
  bool nativeAds = false;  ///< Whether there is an ad to go with every dialog.
  bool is1000Available = true;

  int levelsPerRedBag = 1;
  int barriersPerLevel = 1;
  int combosPerRedBag = 3;
  int gamesBeforeRewardVideos = 5;

  bool loginFails = false;
  bool videoFails = false;
  bool withdrawFails = false;

  /// Throws engine::Error for a wrong value or an unknown key, and for a negative count or a video of over an hour.
  static SandboxSettings Read();
  static void Describe(engine::Fields<SandboxSettings>& fields);
};

}  // namespace sandbox
