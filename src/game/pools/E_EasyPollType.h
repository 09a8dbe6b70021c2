/*
 * Gives the pool keys one spelling for the code that takes objects and the code that returns them.
 * EasyPoolMgr files each pool under its child object's name and looks it up by these strings, so a
 * string and the name in the template must change together. A key that matches no pool makes
 * GetTarget return null and PutTarget destroy the object.
 */
#pragma once

#include <string_view>

/// The names of the game's pools, each a child of the template game/Pools.
namespace E_EasyPollType {

inline constexpr std::string_view UIMsgTip = "UIMsgTip";
inline constexpr std::string_view UICoinTag = "UICoinTag";
inline constexpr std::string_view UIRBTag = "UIRBTag";
inline constexpr std::string_view FruitItem = "FruitItem";
inline constexpr std::string_view FruitItemBomb = "FruitItemBomb";
inline constexpr std::string_view FruitJuice = "FruitJuice";
// The string, not the constant's name, is what has to match the child: here the two differ.
inline constexpr std::string_view FruitJuice1 = "FruitJuicePS";
inline constexpr std::string_view BarrierIce = "BarrierIce";
// Word order differs between the constant and its string here, as it does for BarrierItemJuicer
// and PropItemMagic.
inline constexpr std::string_view BarrierItemMagic = "BarrierMagicItem";
inline constexpr std::string_view BarrierItemJuicer = "BarrierJuicerItem";
inline constexpr std::string_view BarrierItem_RedBag = "BarrierItem_RedBag";
inline constexpr std::string_view PropKnifeActItem = "PropKnifeActItem";
inline constexpr std::string_view PropItemBombLine = "PropItemBombLine";
inline constexpr std::string_view PropItemBombList = "PropItemBombList";
inline constexpr std::string_view PropItemBombCross = "PropItemBombCross";
inline constexpr std::string_view PropItemBombCircle = "PropItemBombCircle";
inline constexpr std::string_view PropItemBox = "PropItemBox";
inline constexpr std::string_view PropItemMagic = "PropMagicItem";
inline constexpr std::string_view Particle_SynthesisBomb = "Particle_SynthesisBomb";
inline constexpr std::string_view Particle_BombLine = "Particle_BombLine";
inline constexpr std::string_view Particle_BombList = "Particle_BombList";
inline constexpr std::string_view Particle_Position = "Particle_Position";
inline constexpr std::string_view Particle_BombCross = "Particle_BombCross";
inline constexpr std::string_view Particle_BombCircle = "Particle_BombCircle";
inline constexpr std::string_view Particle_BoxOpen = "Particle_BoxOpen";
inline constexpr std::string_view Particle_Trail = "Particle_Trail";
inline constexpr std::string_view Particle_StarCircle = "Particle_StarCircle";
inline constexpr std::string_view Particle_FlyItem = "Particle_FlyItem";
inline constexpr std::string_view Particle_BarrierMagic = "Particle_BarrierMagic";
inline constexpr std::string_view Particle_BarrierJuicer = "Particle_BarrierJuicer";
inline constexpr std::string_view Particle_IceBlock = "Particle_IceBlock";
// The whole name is compared, so UIFlyItem, FlyItem and Particle_FlyItem are three separate keys.
inline constexpr std::string_view UIFlyItem = "UIFlyItem";
inline constexpr std::string_view FlyItem = "FlyItem";
inline constexpr std::string_view Particle_IceBroken = "Particle_IceBroken";

}  // namespace E_EasyPollType
