/*
 * Keeps a phase in radians and turns it into an output for the subclass. Init sets the phase from
 * the offsets and draws the magnitude before it calls AfterInit; after that a frame advances the
 * phase, and ApplyPhase computes the value and passes it to UpdateFromPhase.
 */
#include "widgets/waves/SineBase.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float kTurn = 2 * kPi;
constexpr float kQuarterTurn = kPi / 2;

}  // namespace

void SineBase::Describe(Fields<SineBase>& fields) {
  fields.Add("wave", &SineBase::wave)
      .Add("period", &SineBase::period)
      .Add("periodOffset", &SineBase::periodOffset)
      .Add("periodOffsetRandom", &SineBase::periodOffsetRandom)
      .Add("magnitude", &SineBase::_magnitude)
      .Add("magnitudeRandom", &SineBase::magnitudeRandom)
      .Add("value", &SineBase::value, "the last output")
      .Method("Init", &SineBase::Init)
      .Method("setMagnitude", &SineBase::setMagnitude)
      .Method("setPase", &SineBase::setPase);
}

void SineBase::Init() {
  phase = RadiansIn(periodOffset + CosmeticRandom().Real() * periodOffsetRandom);
  setMagnitude(_magnitude);
  initialValue = 0;
  AfterInit();
}

void SineBase::setMagnitude(float magnitude) {
  _magnitude = magnitude;
  mag = magnitude + CosmeticRandom().Real() * magnitudeRandom;
}

void SineBase::setPase(float share) {
  phase = std::fmod(share * kTurn, kTurn);
  ApplyPhase();
}

void SineBase::ApplyPhase() {
  value = WaveFunc(phase) * mag;
  UpdateFromPhase(value);
}

void SineBase::OnUpdate() {
  // With no time passed nothing is written, so the driven object keeps its state.
  if (Time().delta() == 0) return;
  phase = period == 0 ? 0 : std::fmod(phase + RadiansIn(Time().delta()), kTurn);
  ApplyPhase();
}

float SineBase::RadiansIn(float seconds) const { return period == 0 ? 0 : seconds / period * kTurn; }

float SineBase::WaveFunc(float radians) const {
  // fmod keeps the sign, so a negative offset gives a negative phase; this brings it into one turn
  // from 0. A phase of -kPi / 2 becomes 3 * kPi / 2.
  const float x = radians - kTurn * std::floor(radians / kTurn);
  switch (wave) {
    case Wave::sine: return std::sin(x);
    case Wave::triangle:
      if (x <= kQuarterTurn) return x / kQuarterTurn;
      return x <= 3 * kQuarterTurn ? 2 - x / kQuarterTurn : x / kQuarterTurn - 4;
    case Wave::sawtooth: return x / kPi - 1;
    case Wave::reverseSawtooth: return 1 - x / kPi;
    case Wave::square: return x < kPi ? -1 : 1;
  }
  return 0;
}
