/*
 * Turns a placement's callbacks into lines of text, so that a test can compare whole sequences.
 * The callbacks keep a reference to the list, which must therefore outlive their use.
 */
#pragma once

#include <fmt/format.h>

#include "sdk_bridge/mediation/VideoAd.h"

/// Writes down every callback of a placement, with its values.
inline void ListenTo(QOR::VideoAd& ad, std::vector<std::string>& heard) {
  const auto note = [&heard](std::string name) {
    // A callback without values leaves just its name; one with two reads, for example, "end true
    // false".
    return [&heard, name](auto... values) { heard.push_back((name + ... + fmt::format(" {}", values))); };
  };
  ad.setVideoAdPlayable({&ad, note("playable")});
  ad.setVideoAdStart({&ad, note("start")});
  ad.setVideoAdClick({&ad, note("click")});
  ad.setVideoCompleted({&ad, note("completed")});
  ad.setVideoAdEnd({&ad, note("end")});
  ad.setVideoAdClose({&ad, note("close")});
  ad.setVideoAdError({&ad, note("error")});
}
