#pragma once

#include <iterator>

#include "engine/core/Runtime.h"

/// True that many times in a hundred.
inline bool Happens(int percent) { return engine::Random().Int(0, 100) < percent; }

/// One entry of a list that is not empty, each as likely as the others.
template <class List>
const auto& AnyEntryOf(const List& list) {
  return list.at(engine::Random().Int(0, static_cast<int>(std::size(list))));
}
