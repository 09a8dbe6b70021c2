#pragma once

#include <string_view>
#include <vector>

#include "Sound.h"

namespace sounds {

/// How much an effect stands out: the loudness in decibels of its loudest moment.
enum class Level { Subtle = -21, Normal = -18, Grand = -16 };

/// A clip under audio/se/. All that have a pitch are in C major, the key of the music.
struct Effect {
  std::string_view name;
  Level level;
  Sound sound;
};

std::vector<Effect> InterfaceEffects();
std::vector<Effect> BoardEffects();
std::vector<Effect> PropEffects();
std::vector<Effect> CheerEffects();
std::vector<Effect> RedBagEffects();
std::vector<Effect> PromotionEffects();

}  // namespace sounds
