#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/TypeInfo.h"

namespace RBSDKWrapper {

/// The buttons whose clicks are reported.
namespace TargetClickedType {

inline constexpr std::string_view Withdraw = "withdraw";
inline constexpr std::string_view WithDraw_FRB = "withDraw_FRB";
inline constexpr std::string_view WithDraw_RB = "withDraw_RB";
inline constexpr std::string_view Withdraw_CashTip = "withdraw_CashTip";
inline constexpr std::string_view RedBag_Sign = "redBag_Sign";
inline constexpr std::string_view RedBag_PassLv = "redBag_PassLv";
inline constexpr std::string_view RedBag_Open = "redBag_Open";
inline constexpr std::string_view RedBag_GainDouble = "redBag_GainDouble";
inline constexpr std::string_view RedBag_Barrier = "redBag_Barrier";

}  // namespace TargetClickedType

/// Tells the SDK where a button lies and where it was pressed and released, in screen pixels with y growing downwards.
struct PositionData {
  static constexpr std::string_view kAdButton = "0";
  static constexpr std::string_view kWithdrawButton = "1";

  std::string type;      ///< One of the two above.
  std::string caseType;  ///< A `TargetClickedType`.
  /// From the button's top left corner.
  std::string actionDownX, actionDownY, actionUpX, actionUpY;
  /// That corner, from the screen's.
  std::string viewOriginRawX, viewOriginRawY;
  std::string viewWidth, viewHeight;
  std::string canvasHeight;

  static void Describe(engine::Fields<PositionData>& fields);
};

}  // namespace RBSDKWrapper
