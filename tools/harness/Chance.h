#pragma once

#include <iterator>

#include "engine/core/RandomSource.h"

namespace harness {

inline bool OneIn(engine::RandomSource& chance, int times) { return chance.Int(0, times) == 0; }

/// Any element of a list that is not empty.
template <class List>
auto& OneOf(engine::RandomSource& chance, List& list) {
  return *std::next(std::begin(list), chance.Int(0, static_cast<int>(std::size(list))));
}

}  // namespace harness
