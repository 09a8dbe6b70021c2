/*
 * Implements the operations that every sound is made with, all working on one vector of samples.
 * Gain, Strike, Swell and Fade hand a volume curve to Shape, and the three pass filters share
 * Filter. Echoes runs the samples through parallel delay lines and then through diffusers in
 * series, leaving the original untouched so that Reverb can mix the two. Most operations change
 * the sound in place, so the order of a chain matters.
 */
#include "Sound.h"

#include <algorithm>
#include <cmath>

namespace sounds {
namespace {

enum class Pass { Low, Middle, High };

/// Multiplies each sample by `gainAt(progress)`, with progress going from 0 to 1.
Sound& Shape(Sound& sound, auto gainAt) {
  const double step = 1.0 / sound.samples.size();
  // Progress starts at 0 and ends one step short of 1.
  for (std::size_t i = 0; i < sound.samples.size(); ++i) sound.samples[i] *= gainAt(i * step);
  return sound;
}

/// A state-variable filter, which stays stable while its frequency moves.
Sound& Filter(Sound& sound, Pass pass, Glide frequency, double resonance) {
  constexpr std::size_t kRetuneEvery = 16;
  const double damping = 1 / resonance;
  double tuning = 0, bandState = 0, lowState = 0;
  for (std::size_t i = 0; i < sound.samples.size(); ++i) {
    if (i % kRetuneEvery == 0) {
      // The tangent makes the cutoff land exactly on the wanted frequency, which must stay below
      // half the sample rate. It is renewed only every 16 samples to save time.
      tuning = std::tan(kTurn / 2 * frequency.At(static_cast<double>(i) / sound.samples.size()) / kSampleRate);
    }
    const double high =
        (sound.samples[i] - (damping + tuning) * bandState - lowState) / (1 + tuning * (tuning + damping));
    const double middle = tuning * high + bandState;
    const double low = tuning * middle + lowState;
    bandState = tuning * high + middle;
    lowState = tuning * middle + low;
    // Scaling by the damping keeps the band's centre at its original strength, whatever the
    // resonance.
    sound.samples[i] = pass == Pass::Low ? low : pass == Pass::High ? high : middle * damping;
  }
  return sound;
}

/// Adds to `out` the ever duller repeats of `in` between two walls that are `delay` samples apart.
void AddRepeats(const std::vector<float>& in, std::size_t delay, double decay, std::vector<float>& out) {
  constexpr float kDullness = 0.35f;
  // Chosen so that the repeats fall to a thousandth after `decay` seconds: a delay of 1049 samples
  // and a decay of 0.9 give about 0.83 per round.
  const float feedback = std::pow(0.001, delay / (decay * kSampleRate));
  std::vector<float> line(delay);
  float dulled = 0;
  for (std::size_t i = 0, slot = 0; i < out.size(); ++i, slot = slot + 1 == delay ? 0 : slot + 1) {
    // The slot still holds what was written `delay` samples ago, so it must be read before it is
    // overwritten below.
    out[i] += line[slot];
    dulled = line[slot] + (dulled - line[slot]) * kDullness;
    line[slot] = (i < in.size() ? in[i] : 0) + dulled * feedback;
  }
}

/// An all-pass filter: smears distinct repeats into a wash.
void Diffuse(std::vector<float>& samples, std::size_t delay) {
  constexpr float kFeedback = 0.6f;
  std::vector<float> line(delay);
  for (std::size_t i = 0, slot = 0; i < samples.size(); ++i, slot = slot + 1 == delay ? 0 : slot + 1) {
    const float delayed = line[slot];
    line[slot] = samples[i] + delayed * kFeedback;
    // Feeding back and forward by the same factor leaves the strength of each frequency unchanged
    // and spreads only its timing.
    samples[i] = delayed - line[slot] * kFeedback;
  }
}

}  // namespace

double Dice::Range(double from, double to) {
  // A state of zero would stay zero for ever; the constructor's + 1 keeps seed 0 from starting
  // there.
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return from + (to - from) * (state / 4294967296.0);
}

// Equal steps of progress multiply the frequency equally: from 250 to 1000 the halfway point is
// 500. Both ends must be above zero if they differ.
double Glide::At(double progress) const { return from == to ? from : from * std::pow(to / from, progress); }

Sound Sound::Noise(double seconds, std::uint32_t seed) {
  Sound sound(seconds);
  Dice dice(seed);
  for (float& sample : sound.samples) sample = dice.Range(-1, 1);
  return sound;
}

Sound Sound::Sine(double seconds, Glide pitch) {
  Sound sound(seconds);
  const double growth = std::pow(pitch.to / pitch.from, 1.0 / sound.samples.size());
  double phase = 0, step = kTurn * pitch.from / kSampleRate;
  for (float& sample : sound.samples) {
    sample = std::sin(phase);
    phase += step;
    step *= growth;
  }
  return sound;
}

Sound& Sound::Add(double at, const Sound& other, double gain) {
  const std::size_t start = ToSamples(at);
  // Growing comes first, so that the loop has room to write. The sound never shrinks, and `at`
  // must not be negative.
  samples.resize(std::max(samples.size(), start + other.samples.size()));
  for (std::size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i] * gain;
  return *this;
}

Sound& Sound::Gain(double gain) {
  return Shape(*this, [=](double) { return gain; });
}

Sound& Sound::Strike(double attack) {
  constexpr double kSteepness = 4;
  const double peak = attack / seconds();
  // The exponential alone would stop at about 2% of full volume with a click; the last factor
  // brings it down to zero.
  return Shape(*this, [=](double at) { return std::min(at / peak, 1.0) * std::exp(-kSteepness * at) * (1 - at * at); });
}

Sound& Sound::Swell(double peak) {
  return Shape(*this, [=](double at) {
    // With a peak at 0.2, progress 0.1 and 0.6 are both halfway up, which squares to a volume of
    // 0.25.
    const double height = at < peak ? at / peak : (1 - at) / (1 - peak);
    return height * height;
  });
}

Sound& Sound::Fade(double attack, double release) {
  const double length = seconds();
  // The lowest of the three lines wins, so in a sound shorter than both ramps they cross below
  // full volume. `attack` must be above zero, or the first sample would be 0 / 0.
  return Shape(*this, [=](double at) { return std::min({at * length / attack, (1 - at) * length / release, 1.0}); });
}

Sound& Sound::Tremolo(Glide rate, double depth) {
  const Sound wave = Sine(seconds(), rate);
  // The volume moves between 1 - depth and 1.
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= 1 - depth * (1 - wave.samples[i]) / 2;
  return *this;
}

Sound& Sound::LowPass(Glide cutoff, double resonance) { return Filter(*this, Pass::Low, cutoff, resonance); }
Sound& Sound::BandPass(Glide centre, double resonance) { return Filter(*this, Pass::Middle, centre, resonance); }
Sound& Sound::HighPass(Glide cutoff) { return Filter(*this, Pass::High, cutoff, 0.7); }

Sound& Sound::Saturate(double drive) {
  // The division keeps a full-scale sample at full scale.
  for (float& sample : samples) sample = std::tanh(sample * drive) / std::tanh(drive);
  return *this;
}

Sound Sound::Echoes(double decay, int shape) const {
  // Longer delays for another shape give other echoes; `shape` must not be negative.
  const std::size_t stretch = 26 * shape;
  Sound echoes(seconds() + decay);
  // Primes, so that the repeats of one pair of walls never line up with another's.
  for (std::size_t delay : {1049, 1193, 1327, 1451, 1583, 1721})
    AddRepeats(samples, delay + stretch, decay, echoes.samples);
  for (std::size_t delay : {563, 337, 127}) Diffuse(echoes.samples, delay + stretch);
  return echoes.HighPass(250).Gain(0.3);
}

}  // namespace sounds
