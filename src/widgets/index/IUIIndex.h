#pragma once

#include <algorithm>
#include <cstddef>

/// A widget whose look is chosen by one number.
class IUIIndex {
 public:
  virtual int index() const = 0;
  /// Clamps the value to the choices there are and shows it, even when it is unchanged.
  virtual void setIndex(int value) = 0;

 protected:
  ~IUIIndex() = default;
};

/// The nearest index into a list of `count` entries; 0 for an empty one.
constexpr int ClampIndex(int index, std::size_t count) {
  return std::max(0, std::min(index, static_cast<int>(count) - 1));
}
