#pragma once

#include <string_view>

namespace RBSDKWrapper {

/// The sounds that both kinds of red bag share, by the names that AudioManager plays.
namespace E_FRBAudioType {

inline constexpr std::string_view gainRBSucc = "gainRBSucc";
inline constexpr std::string_view gameRBPopUp = "gameRBPopUp";
inline constexpr std::string_view constRBPopUp = "constRBPopUp";
inline constexpr std::string_view passLvRBPopUp = "passLvRBPopUp";
inline constexpr std::string_view realWithdrawTip = "realWithdrawTip";
inline constexpr std::string_view withdrawSucc = "withdrawSucc";
inline constexpr std::string_view Click = "click";

}  // namespace E_FRBAudioType

/// All the sounds of the reward layer.
namespace E_RBAudioType {

using namespace E_FRBAudioType;

inline constexpr std::string_view Money_rain = "money_rain";
inline constexpr std::string_view Reward_Point = "reward_point";
inline constexpr std::string_view Spinning_01 = "spinning_01";
inline constexpr std::string_view LvUp = "lvUp";
inline constexpr std::string_view lvUpTip = "lvUpTip";
inline constexpr std::string_view FireWork = "fireWork";

}  // namespace E_RBAudioType

}  // namespace RBSDKWrapper
