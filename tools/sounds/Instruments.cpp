/*
 * Builds instruments and drums from sums of sine waves or from filtered noise. What is struck or
 * plucked mostly goes through Ring, which adds up decaying partials from a table, while the held
 * notes of Flute and Brass start from Blow. The callers then layer, cut, filter and fade the
 * result. Nothing is kept between calls, so equal arguments give equal samples.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace sounds {
namespace {

constexpr double kHighestPartial = 14000;  // hertz

/// A blown note: harmonics of the given strengths, with a vibrato that sets in as the note is held.
Sound Blow(double pitch, double seconds, const std::vector<double>& harmonics) {
  constexpr double kVibratoRate = 5.4, kVibratoDepth = 0.005, kVibratoOnset = 0.35;
  // Harmonics above the limit are left out: at 2000 hertz only the first 7 sound, however many are
  // given.
  const std::size_t audible = std::min<std::size_t>(harmonics.size(), kHighestPartial / pitch);
  Sound sound(seconds);
  double phase = 0, time = 0;
  for (float& sample : sound.samples) {
    const std::complex<double> turn = std::polar(1.0, phase);
    std::complex<double> harmonic = turn;
    // Each multiplication adds `phase` to the angle once more, so the imaginary part runs through
    // sin(phase), sin(2 phase) and so on without a sine call per harmonic.
    for (std::size_t i = 0; i < audible; ++i, harmonic *= turn) sample += harmonics[i] * harmonic.imag();
    const double vibrato = kVibratoDepth * std::min(time / kVibratoOnset, 1.0) * std::sin(kTurn * kVibratoRate * time);
    // Summing the phase step by step lets the vibrato change the wave's speed without making it
    // jump.
    phase += kTurn * pitch * (1 + vibrato) / kSampleRate;
    time += 1.0 / kSampleRate;
  }
  return sound;
}

}  // namespace

Sound Ring(double pitch, const std::vector<Partial>& partials, double attack) {
  Sound sound;
  for (const auto& [ratio, gain, seconds] : partials) {
    if (pitch * ratio > kHighestPartial) continue;
    Sound partial(seconds);
    // Applied once per sample, this leaves 0.3% of the partial's strength at its end.
    const double decay = std::pow(0.003, 1.0 / partial.samples.size());
    const std::complex<double> step = std::polar(decay, kTurn * pitch * ratio / kSampleRate);
    std::complex<double> wave = gain;
    for (float& sample : partial.samples) sample = (wave *= step).imag();
    sound.Add(0, partial);
  }
  return sound.Fade(attack, sound.seconds() / 10);
}

Sound SteelPan(double pitch, double length) {
  const double ring = 0.7 + length;
  Sound note = Ring(pitch, {{1, 0.6, ring}, {3.01, 0.13, ring * 0.45}, {4.02, 0.07, 0.25}, {5.43, 0.03, 0.08}}, 0.003);
  // The octave blooms just after the stick, and beats against itself.
  return note.Add(0, Ring(pitch, {{2, 0.3, ring * 0.8}, {2.007, 0.16, ring * 0.7}}, 0.025));
}

// Ignores the length, so callers may pass 0.
Sound Marimba(double pitch, double) {
  return Ring(pitch, {{1, 0.8, 0.6}, {3.99, 0.25, 0.16}, {9.9, 0.06, 0.05}}, 0.0015);
}

Sound Bell(double pitch, double length) {
  const double ring = 0.6 + length;
  return Ring(pitch,
              {{1, 0.55, ring}, {1.003, 0.2, ring}, {2, 0.1, ring / 2}, {2.76, 0.16, ring / 3}, {5.4, 0.06, 0.1}});
}

Sound Ukulele(double pitch, double length) {
  constexpr double kPluckedAt = 0.22;  // of the string's length
  std::vector<Partial> partials;
  for (double n = 1; n <= 10; ++n) {
    // The sine is the share of harmonic n in a string plucked at that point; a negative one, as
    // for n = 5, only flips the wave. Higher harmonics die sooner: 1.1 seconds for the first,
    // about 0.22 for the tenth.
    partials.push_back({n, 0.6 * std::sin(kTurn / 2 * n * kPluckedAt) / std::pow(n, 1.15), 1.1 / std::pow(n, 0.7)});
  }
  Sound note = Ring(pitch, partials);
  // This may cut the strings while they still ring, so the fade has to come after it.
  note.samples.resize(ToSamples(length));
  return note.Fade(0.001, 0.04);
}

Sound Bass(double pitch, double length) {
  Sound note = Ring(pitch, {{1, 0.7, 2.2}, {2, 0.4, 1.2}, {3, 0.18, 0.7}, {4, 0.09, 0.4}, {5, 0.04, 0.2}});
  note.samples.resize(ToSamples(length * 0.9));
  return note.Fade(0.006, 0.05);
}

Sound Flute(double pitch, double length) {
  const double seconds = length + 0.04;
  const Sound breath = Sound::Noise(seconds).BandPass(pitch * 2, 5);
  return Blow(pitch, seconds, {0.5, 0.12, 0.06, 0.015}).Add(0, breath, 0.07).Fade(0.035, 0.09);
}

Sound Brass(double pitch, double length) {
  const double seconds = length + 0.05;
  std::vector<double> sawtooth;
  for (double n = 1; n <= 14; ++n) sawtooth.push_back(0.25 / n);
  // Two slightly detuned players, the second 4 milliseconds late, sound like a section.
  Sound section = Blow(pitch * 0.998, seconds, sawtooth).Add(0.004, Blow(pitch * 1.002, seconds, sawtooth), 0.6);
  // The tone darkens as it is held: at 500 hertz the cutoff slides from 3500 to 1500.
  return section.LowPass({std::min(pitch * 7, 7000.0), pitch * 3}, 1).Fade(0.02, std::max(0.06, length / 2));
}

Sound Kick() { return Sound::Sine(0.22, {85, 45}).Strike().Add(0, Sound::Sine(0.03, {320, 90}).Strike(0.001), 0.5); }

Sound Clave() { return Ring(1870, {{1, 0.7, 0.07}, {0.43, 0.3, 0.04}, {2.3, 0.15, 0.025}}, 0.0005); }

Sound Conga(double pitch) {
  const Sound slap = Sound::Noise(0.025).BandPass(1800, 1).Strike(0.0005);
  return Ring(pitch, {{1, 0.8, 0.26}, {1.5, 0.25, 0.12}, {2.14, 0.15, 0.07}}).Add(0, slap, 0.4);
}

Sound Shaker(std::uint32_t seed) { return Sound::Noise(0.085, seed).BandPass(7000, 1.3).Swell(0.2); }

Sound Cymbal(double seconds) { return Sound::Noise(seconds, 5).HighPass(4500).LowPass({12000, 6000}).Strike(); }

}  // namespace sounds
