#include "engine/core/RandomSource.h"

#include <cmath>
#include <cstdlib>

namespace engine {

// SplitMix64. The standard library's distributions differ from one library to the next, so none is used.
std::uint64_t RandomSource::Bits() {
  std::uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

int RandomSource::Int(int from, int to) {
  const std::int64_t span = std::int64_t{to} - from;
  if (span == 0) return from;
  const auto offset = static_cast<std::int64_t>(Bits() % static_cast<std::uint64_t>(std::abs(span)));
  return static_cast<int>(span > 0 ? from + offset : from - offset);
}

float RandomSource::Real(float from, float to) {
  constexpr int kBits = 24;  // all that a float holds
  const float share = static_cast<float>(Bits() >> (64 - kBits)) / ((1 << kBits) - 1);
  return std::lerp(from, to, share);
}

Vec2 RandomSource::InUnitCircle() {
  const float angle = Real(0, 2 * kPi);
  const float radius = std::sqrt(Real());
  return Vec2{std::cos(angle), std::sin(angle)} * radius;
}

}  // namespace engine
