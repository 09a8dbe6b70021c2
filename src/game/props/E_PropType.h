#pragma once

/// The kinds of prop. Their names are part of the keys in the player's save.
enum class E_PropType { Bomb_line, Bomb_cross, Position, Bomb_Circle, Rainbow, Knife, Bomb_list, Box, Magic };
