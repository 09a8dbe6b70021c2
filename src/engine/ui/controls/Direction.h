#pragma once

namespace engine {

/// Which way a slider grows or a list runs.
enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// 0 for x, 1 for y.
constexpr int AxisOf(Direction direction) {
  return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

/// The edge that it starts from, as an anchor along its axis: 0 or 1.
constexpr float StartOf(Direction direction) {
  return direction == Direction::RightToLeft || direction == Direction::TopToBottom ? 1.0f : 0.0f;
}

/// 1 when it runs with its axis, -1 when against it.
constexpr float SignOf(Direction direction) { return 1 - 2 * StartOf(direction); }

}  // namespace engine
