#pragma once

#include "Sound.h"

/// The noises that the effects are put together from. Pitches are in hertz, and another seed gives another take.
namespace sounds {

/// A bubble bursting: a short tone that leaps up from `pitch`.
Sound Bubble(double pitch, double seconds = 0.08);
/// Liquid: a wet slap and `drops` small bubbles, scattered over `seconds`.
Sound Splash(double seconds, int drops, std::uint32_t seed);
/// A knuckle on wood.
Sound Knock(double pitch);
/// Something passing through the air, loudest at `peak`, a fraction of its length.
Sound Whoosh(double seconds, Glide pitch, double peak = 0.5);
/// An explosion: a crack, a thump that falls from `pitch`, and rolling debris.
Sound Blast(double seconds, double pitch, std::uint32_t seed);
/// Something brittle snapping.
Sound Crack(double pitch, std::uint32_t seed);
/// Splinters of glass or ice, around `pitch`, that come ever more thinly.
Sound Shards(double seconds, int count, double pitch, std::uint32_t seed);
/// One coin landing on others.
Sound Clink(double pitch);
/// Coins pouring.
Sound Coins(double seconds, int count, std::uint32_t seed);
/// Tiny bells on the scale of the music, so that they never clash with it.
Sound Sparkle(double seconds, int count, std::uint32_t seed);
/// A paper envelope being handled.
Sound Rustle(double seconds);
/// A rocket that whistles up, bursts and crackles.
Sound Firework(std::uint32_t seed);

}  // namespace sounds
