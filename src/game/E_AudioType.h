/*
 * Gives each clip one compile-time constant, so that callers such as BarrierFragileBase hand the
 * audio manager a checked identifier instead of a typed string. The views point at string
 * literals, so they own nothing and stay valid for the whole run.
 */
#pragma once

#include <string_view>

/// The names of the game's clips, as the sound service takes them.
namespace E_AudioType {

inline constexpr std::string_view Click = "click";
inline constexpr std::string_view BombCross = "bombCross";
inline constexpr std::string_view BombLine = "bombLine";
inline constexpr std::string_view FruitDie = "fruitDie";
inline constexpr std::string_view JuiceUp = "juiceUp";
inline constexpr std::string_view OverHeart = "overHeart";
inline constexpr std::string_view OverLight = "overLight";
inline constexpr std::string_view LightFly = "lightFly";
inline constexpr std::string_view PassLv = "passLv";
inline constexpr std::string_view PopUp = "popUp";
inline constexpr std::string_view PropBombCircle = "propBombCircle";
inline constexpr std::string_view PropBombCircleBomb = "propBombCircleBomb";
inline constexpr std::string_view PropKnife = "propKnife";
inline constexpr std::string_view PropPosition = "propPosition";
inline constexpr std::string_view PropRainbow = "propRainbow";
inline constexpr std::string_view StarOk = "starOk";
inline constexpr std::string_view SynthesisBomb = "synthesisBomb";
// The text starts with a capital, where all the others start in lower case; it is the text that
// callers pass on, not the constant's name.
inline constexpr std::string_view CoinFly = "CoinFly";
inline constexpr std::string_view Fragmenttation = "fragmenttation";
inline constexpr std::string_view IceBroken = "iceBroken";
inline constexpr std::string_view JuicerBroken = "juicerBroken";
inline constexpr std::string_view BoxOpen = "boxOpen";
// Here the text is not just the name with a small first letter.
inline constexpr std::string_view BGM = "bg";

}  // namespace E_AudioType
