#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

/// Lists of rows used as grids, row 0 on top.
namespace DaxUtils::ArrayTool {

template <class T>
using Grid = std::vector<std::vector<T>>;

/// Reverses the order of the rows.
template <class T>
void Flip2D(Grid<T>& array2d) {
  std::ranges::reverse(array2d);
}

/// Reverses each row.
template <class T>
void Mirror2D(Grid<T>& array2d) {
  for (auto& row : array2d) std::reverse(row.begin(), row.end());
}

/// A clockwise quarter turn. Rows shorter than the longest count as filled up with default values.
template <class T>
Grid<T> Turn90d(const Grid<T>& a) {
  Grid<T> turned;
  for (std::size_t row = 0; row < a.size(); ++row) {
    if (a[row].size() > turned.size()) turned.resize(a[row].size(), std::vector<T>(a.size()));
    for (std::size_t column = 0; column < a[row].size(); ++column) turned[column][a.size() - 1 - row] = a[row][column];
  }
  return turned;
}

template <class T>
Grid<T> Turn180d(const Grid<T>& a) {
  return Turn90d(Turn90d(a));
}

template <class T>
Grid<T> Turn270d(const Grid<T>& a) {
  return Turn90d(Turn180d(a));
}

/// Turned clockwise by a multiple of 90 degrees. Any other angle is logged, and gives the grid as it is.
template <class T>
Grid<T> Rotate2D(Grid<T> a, int deg) {
  if (deg % 90 != 0) {
    engine::LogError("Invalid input; degrees must be a multiple of 90");
    return a;
  }
  for (int quarters = (deg / 90 % 4 + 4) % 4; quarters > 0; --quarters) a = Turn90d(a);
  return a;
}

template <class T>
Grid<T> DeepCopyArray2D(const Grid<T>& arr) {
  return arr;
}

/// Cut into pieces of `divideCount` elements, the last holding what is left. No pieces for a count below 1.
template <class T>
Grid<T> DivideArray(const std::vector<T>& arr, int divideCount) {
  Grid<T> pieces;
  for (std::ptrdiff_t from = 0; divideCount > 0 && from < std::ssize(arr); from += divideCount) {
    pieces.emplace_back(arr.begin() + from, arr.begin() + std::min(from + divideCount, std::ssize(arr)));
  }
  return pieces;
}

/// Swaps two elements; nothing happens when either is out of range.
template <class T>
void Exchange(std::vector<T>& array, int a, int b) {
  if (std::min(a, b) >= 0 && std::max(a, b) < std::ssize(array)) std::iter_swap(array.begin() + a, array.begin() + b);
}

template <class T>
void LogArray2D(const Grid<T>& array2d) {
  engine::Log("__________________\n");
  for (const auto& row : array2d) engine::Log(fmt::format("{}\n", fmt::join(row, ",")));
}

}  // namespace DaxUtils::ArrayTool
