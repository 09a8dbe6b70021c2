#pragma once

#include <string_view>

#include "foundation/events/EventBus.h"

namespace DaxEvents {

/// The bus of the game's notifications.
class GlobalEvent final : public EventBus<EventTarget> {
 public:
  template <class... Args>
  using GlobalDelegate = engine::Callback<Args...>;
};

/// The names of the game's events, with the argument of each that has one.
namespace GlobalEvents {

inline constexpr std::string_view BackHome = "BackHome";
inline constexpr std::string_view SpriteClick_FruitItem = "SpriteClick_FruitItem";  // SceneObject&
inline constexpr std::string_view SpriteClick_PropItem = "SpriteClick_PropItem";    // SceneObject&
inline constexpr std::string_view SwitchCustomer = "SwitchCustomer";
inline constexpr std::string_view CupDirty = "CupDirty";                          // S_TaskInfo
inline constexpr std::string_view UIProp_Knife_PS = "UIProp_Knife_PS";            // bool
inline constexpr std::string_view UIProp_Rainbow_PS = "UIProp_Rainbow_PS";        // bool
inline constexpr std::string_view UIProp_BombCircle_PS = "UIProp_BombCircle_PS";  // bool
inline constexpr std::string_view Data_Score_Dirty = "Data_Score_Dirty";          // int
inline constexpr std::string_view UIPassLvPopUp_Show = "UIPassLvPopUp_Show";
inline constexpr std::string_view UIPassLvPopUpRedBag_Show = "UIPassLvPopUpRedBag_Show";
inline constexpr std::string_view UIComboTip = "UIComboTip";
inline constexpr std::string_view Game_Start = "Game_Start";
inline constexpr std::string_view PropData_Dirty = "PropData_Dirty";
inline constexpr std::string_view Test_CheckOpen = "Test_CheckOpen";
inline constexpr std::string_view Close_RBReward = "Close_RBReward";

}  // namespace GlobalEvents
}  // namespace DaxEvents
