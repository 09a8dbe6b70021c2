/*
 * Builds noises by layering filtered noise and short tones, each added at a start time with a
 * gain. Scatter is the base of those made of many grains, and the larger noises reuse the smaller:
 * a firework contains a blast, which contains a crack, which contains crackle. Seeds are passed
 * down, so the same arguments repeat the same take.
 */
#include "Foley.h"

#include <cmath>

#include "Instruments.h"
#include "Score.h"

namespace sounds {
namespace {

/// Spreads `count` grains over `seconds`, ever softer. With `crowding` above 1 they bunch at the start.
Sound Scatter(double seconds, int count, double crowding, std::uint32_t seed, auto makeGrain) {
  Sound sound;
  Dice dice(seed);
  for (int i = 0; i < count; ++i) {
    // The first grain starts at once. The others shift by at most 0.8 of a slot, so they stay in
    // order and start before `seconds` is over.
    const double progress = (i + dice.Range(0, i == 0 ? 0 : 0.8)) / count;
    const double gain = dice.Range(0.6, 1) * (1 - 0.75 * progress);
    // The grain draws from the same dice as its time and gain, so one more draw in `makeGrain`
    // changes all later grains.
    sound.Add(seconds * std::pow(progress, crowding), makeGrain(dice), gain);
  }
  return sound;
}

Sound Crackle(double seconds, int count, double pitch, std::uint32_t seed) {
  return Scatter(seconds, count, 1.3, seed, [=](Dice& dice) {
    // Each grain draws a noise seed of its own; with a shared one they would differ only in their
    // filter.
    Sound grain = Sound::Noise(0.012, static_cast<std::uint32_t>(dice.Range(1, 1e6)));
    return grain.BandPass(pitch * dice.Range(0.6, 1.6), 1.5).Strike(0.0003);
  });
}

}  // namespace

Sound Bubble(double pitch, double seconds) { return Sound::Sine(seconds, {pitch, pitch * 2.6}).Strike(0.003); }

Sound Splash(double seconds, int drops, std::uint32_t seed) {
  const Sound slap = Sound::Noise(seconds, seed).BandPass({3200, 900}, 1.6).Tremolo({70, 35}, 0.6).Strike();
  const auto drop = [](Dice& dice) { return Bubble(dice.Range(650, 1700), 0.045); };
  // The gain comes before the slap is added, so it halves the drops alone.
  return Scatter(seconds, drops, 1.2, seed, drop).Gain(0.5).Add(0, slap);
}

Sound Knock(double pitch) {
  const Sound contact = Sound::Noise(0.008).BandPass(pitch * 4, 1).Strike(0.0003);
  return Ring(pitch, {{1, 0.8, 0.09}, {2.57, 0.35, 0.05}, {4.6, 0.12, 0.03}}).Add(0, contact, 0.4);
}

Sound Whoosh(double seconds, Glide pitch, double peak) {
  return Sound::Noise(seconds, 7).BandPass(pitch, 2.5).LowPass(7000).Swell(peak).Gain(2.5);
}

Sound Blast(double seconds, double pitch, std::uint32_t seed) {
  // The thump falls to pitch / 3.5, so from 140 Hz to 40 Hz.
  const Sound thump = Sound::Sine(seconds * 0.6, {pitch, pitch / 3.5}).Strike().Saturate(2.5);
  const Sound roar = Sound::Noise(seconds, seed).LowPass({3200, 110}, 0.9).Strike().Gain(3).Saturate(1.5);
  return Sound()
      .Add(0, thump, 0.6)
      .Add(0, roar, 0.6)
      .Add(0, Crack(1500, seed), 0.4)
      .Add(0.06, Crackle(seconds * 0.6, 14, 1400, seed), 0.4);
}

Sound Crack(double pitch, std::uint32_t seed) {
  return Sound::Noise(0.05, seed)
      .BandPass(pitch, 0.8)
      .Strike(0.0003)
      .Add(0.008, Crackle(0.06, 5, pitch, seed))
      .Gain(1.6);
}

Sound Shards(double seconds, int count, double pitch, std::uint32_t seed) {
  // The strong crowding packs the start: of 16 splinters over 0.32 s, the ninth already starts at
  // about 0.1 s, as 0.5 to the power of 1.7 is 0.31.
  return Scatter(seconds, count, 1.7, seed, [=](Dice& dice) {
    const double ring = dice.Range(0.07, 0.22);
    return Ring(pitch * dice.Range(0.65, 1.6), {{1, 0.4, ring}, {1.58, 0.22, ring * 0.7}, {2.33, 0.12, ring / 2}},
                0.0003);
  });
}

Sound Clink(double pitch) {
  // The partials at 1 and 1.007 lie so close that they beat, about 15 times a second at 2100 Hz.
  return Ring(pitch, {{1, 0.5, 0.3}, {1.007, 0.25, 0.25}, {1.72, 0.2, 0.14}, {2.41, 0.14, 0.1}, {3.6, 0.07, 0.04}},
              0.0004);
}

Sound Coins(double seconds, int count, std::uint32_t seed) {
  return Scatter(seconds, count, 1.1, seed, [](Dice& dice) { return Clink(dice.Range(2100, 3700)); });
}

Sound Sparkle(double seconds, int count, std::uint32_t seed) {
  const auto scale = Split("G6 A6 C7 D7 E7 G7 A7 C8", ' ');
  return Scatter(seconds, count, 1.1, seed, [&](Dice& dice) {
    // The cast cuts off the fraction, so a draw of 3.7 picks index 3, D7.
    const auto note = scale[static_cast<std::size_t>(dice.Range(0, scale.size()))];
    return Ring(Pitch(note), {{1, 0.5, 0.4}, {2.76, 0.08, 0.1}});
  });
}

Sound Rustle(double seconds) { return Crackle(seconds, 22, 3400, 9).Add(0, Whoosh(seconds, {1500, 4200}), 0.25); }

Sound Firework(std::uint32_t seed) {
  constexpr double kClimb = 0.35;
  const double whistle = Dice(seed).Range(900, 1300);
  // The climb fills the first 0.35 s. The burst starts as it ends, and the crackle 0.15 s later,
  // at 0.5 s.
  return Sound()
      .Add(0, Sound::Sine(kClimb, {whistle, whistle * 2.1}).Tremolo(38, 0.4).Swell(0.35), 0.14)
      .Add(0, Whoosh(kClimb, {700, 3000}, 0.2), 0.2)
      .Add(kClimb, Blast(0.6, 150, seed), 0.8)
      .Add(kClimb + 0.15, Crackle(0.8, 45, 3800, seed), 0.8);
}

}  // namespace sounds
