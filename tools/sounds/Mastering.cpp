#include "Mastering.h"

#include <algorithm>
#include <cmath>

namespace sounds {
namespace {

constexpr double kCeiling = 0.8;        // of full scale
constexpr double kInaudible = 0.0015;   // of full scale
constexpr double kMusicDecibels = -21;  // at its loudest moment
constexpr double kMoment = 0.15;        // seconds over which the ear sums a sound up

/// The gain that brings the loudest moment to `decibels`. As for the ear, bass counts less and treble more.
double GainFor(const Sound& sound, double decibels) {
  const Sound heard = Sound(sound).HighPass(110).Add(0, Sound(sound).HighPass(2000), 0.5);
  const auto power = [&](std::size_t i) { return static_cast<double>(heard.samples[i]) * heard.samples[i]; };
  const std::size_t window = ToSamples(kMoment);
  double energy = 0, loudest = 0;
  for (std::size_t i = 0; i < heard.samples.size(); ++i) {
    energy += power(i) - (i >= window ? power(i - window) : 0);
    loudest = std::max(loudest, energy);
  }
  return std::pow(10, decibels / 20) / std::sqrt(loudest / window);
}

/// Turns the volume down just before each peak above the ceiling, and slowly up again after it.
void Limit(Sound& sound) {
  constexpr double kAttack = 1.0 / ToSamples(0.002), kRelease = 1.0 / ToSamples(0.04);
  std::vector<double> gains(sound.samples.size());
  double gain = 1;
  for (std::size_t i = gains.size(); i-- > 0;) {
    gain = gains[i] = std::min(gain + kAttack, kCeiling / std::max<double>(std::abs(sound.samples[i]), kCeiling));
  }
  for (std::size_t i = 0; i < gains.size(); ++i) {
    gain = std::min(gain + kRelease, gains[i]);
    sound.samples[i] *= gain;
  }
}

}  // namespace

Sound Master(const Effect& effect) {
  Sound sound = Sound(effect.sound).HighPass(35);
  Limit(sound.Gain(GainFor(sound, static_cast<double>(effect.level))));
  while (std::abs(sound.samples.back()) < kInaudible) sound.samples.pop_back();
  return sound.Fade(0.0003, 0.01);
}

Stereo Master(Stereo music) {
  const double gain = std::min(GainFor(music.left, kMusicDecibels), GainFor(music.right, kMusicDecibels));
  music.left.Gain(gain);
  music.right.Gain(gain);
  return music;
}

}  // namespace sounds
