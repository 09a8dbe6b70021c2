#pragma once

#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace sounds {

inline constexpr int kSampleRate = 44100;
inline constexpr double kTurn = 2 * std::numbers::pi;

constexpr std::size_t ToSamples(double seconds) { return static_cast<std::size_t>(seconds * kSampleRate + 0.5); }

/// Chance that comes out the same in every build.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state(seed * 2654435761u + 1) {}
  double Range(double from, double to);

 private:
  std::uint32_t state;
};

/// A frequency in hertz that moves from one value to another at an even musical pace.
struct Glide {
  Glide(double steady) : from(steady), to(steady) {}
  Glide(double from, double to) : from(from), to(to) {}
  /// The frequency at `progress`, from 0 to 1.
  double At(double progress) const;

  double from, to;
};

/// One channel of sound. Times are in seconds. The operations change it in place, and chain.
class Sound {
 public:
  explicit Sound(double seconds = 0) : samples(ToSamples(seconds)) {}

  static Sound Noise(double seconds, std::uint32_t seed = 1);
  static Sound Sine(double seconds, Glide pitch);

  double seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }

  /// Mixes `other` in from the time `at`, growing to hold it.
  Sound& Add(double at, const Sound& other, double gain = 1);
  Sound& Gain(double gain);

  /// Rises over `attack`, then dies away to nothing at the end.
  Sound& Strike(double attack = 0.002);
  /// Grows until `peak`, a fraction of the length, and shrinks again.
  Sound& Swell(double peak);
  /// Rises over `attack`, holds, and falls over the last `release`.
  Sound& Fade(double attack, double release);
  /// Makes the volume flutter; a depth of 1 reaches silence.
  Sound& Tremolo(Glide rate, double depth);

  Sound& LowPass(Glide cutoff, double resonance = 0.7);
  Sound& BandPass(Glide centre, double resonance);
  Sound& HighPass(Glide cutoff);

  /// Rounds the peaks off, which adds the overtones that let a small speaker suggest a deep sound.
  Sound& Saturate(double drive);
  /// The echoes alone of a room in which a sound lasts `decay`. Rooms of another `shape` give other echoes.
  Sound Echoes(double decay, int shape = 0) const;
  Sound& Reverb(double amount, double decay = 0.9) { return Add(0, Echoes(decay), amount); }

  std::vector<float> samples;
};

}  // namespace sounds
