#pragma once

#include <vector>

namespace Empty {

/// What a category's list of icons or texts holds for an entry, whose `typeId` ends in its position, counted from 1:
/// 203 is the third. Null or empty where the list has no such position.
template <class T>
T AtPositionOf(int typeId, const std::vector<T>& list) {
  const int position = typeId % 100 - 1;
  return position >= 0 && position < std::ssize(list) ? list[position] : T{};
}

}  // namespace Empty
