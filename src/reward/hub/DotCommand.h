#pragma once

#include <string_view>

#include "engine/reflect/Fields.h"

namespace RBSDKWrapper {

/// The names of the analytics events.
namespace DotCommand {

inline constexpr std::string_view Dot_1000AnimStart = "game_1000AnimStart";
inline constexpr std::string_view Dot_1000AnimComplete = "game_1000AnimComplete";
inline constexpr std::string_view Dot_Video = "game_videoAd";    // with a VideoJson
inline constexpr std::string_view Dot_GameLevel = "game_level";  // with a GameLevelJson
inline constexpr std::string_view Dot_GameShare = "game_share";

}  // namespace DotCommand

/// What a video was asked for, as its report tells.
namespace DotRBType {

inline constexpr int Common_AD = -1;
inline constexpr int kNoReport = 0;
inline constexpr int FWithDraw_AdGain = 1;
inline constexpr int TWithDraw_AdGain = 2;
inline constexpr int RBWithDraw_AdGain = 3;
inline constexpr int RedBagGain_Double = 4;
inline constexpr int RedBag_Sign = 5;
inline constexpr int OpenRBBag = 6;
inline constexpr int FWithDraw_RP = 7;
inline constexpr int TWithDraw_RP = 8;
inline constexpr int RBWithDraw_RP = 9;

}  // namespace DotRBType

/// The report of a video request.
struct VideoJson {
  int type = 0;  ///< A `DotRBType`.

  static void Describe(engine::Fields<VideoJson>& fields) { fields.Add("type", &VideoJson::type); }
};

/// The report of a passed level.
struct GameLevelJson {
  int level = 0;

  static void Describe(engine::Fields<GameLevelJson>& fields) { fields.Add("level", &GameLevelJson::level); }
};

}  // namespace RBSDKWrapper
