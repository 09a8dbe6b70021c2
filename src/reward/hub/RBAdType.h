#pragma once

#include <string_view>

/// The ad points: where in the game a video was asked for. A window takes only the reward of its own point.
namespace RBSDKWrapper::RBAdType {

inline constexpr std::string_view WithDraw_AdGain = "RB_WithDraw_AdGain";
inline constexpr std::string_view WithDrawTip_AdGain = "RB_WithDrawTip_AdGain";
inline constexpr std::string_view InstallApp = "RB_InstallApp";
inline constexpr std::string_view RedBagWithdraw = "RB_RedBagWithdraw";
inline constexpr std::string_view RedBag_Game = "RedBag_Game";
inline constexpr std::string_view RedBag_PassLv = "RedBag_PassLv";
inline constexpr std::string_view RedBag_Open = "RedBag_Open";
inline constexpr std::string_view RedBag_Turntable = "RedBag_Turntable";
inline constexpr std::string_view RedBag_Sign = "RedBag_Sign";
inline constexpr std::string_view BuyProp = "BuyProp";
inline constexpr std::string_view RedBag_Other = "RedBag_Other";
inline constexpr std::string_view FRedBag_PassLv = "FRedBag_PassLv";
inline constexpr std::string_view FRedBag_PassLvAd = "FRedBag_PassLvAd";
inline constexpr std::string_view FRedBagWithdraw = "RB_FRedBagWithdraw";
inline constexpr std::string_view FullScreenVideo_PassLv = "FullScreenVideo_PassLv";
inline constexpr std::string_view FullScreenVideo_Other = "FullScreenVideo_Other";

}  // namespace RBSDKWrapper::RBAdType
