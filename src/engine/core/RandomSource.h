#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/Math.h"

namespace engine {

/// Seeded chance that gives the same numbers on every machine.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : state(seed) {}

  std::uint64_t Bits();
  /// From `from` up to but never `to`; `from` when they are equal. A `to` below `from` counts downwards.
  int Int(int from, int to);
  /// From `from` to `to`, both included.
  float Real(float from = 0, float to = 1);
  Vec2 InUnitCircle();

  /// Every order is equally likely.
  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)); i > 1; --i) std::swap(list[i - 1], list[Int(0, i)]);
  }

 private:
  std::uint64_t state;
};

}  // namespace engine
