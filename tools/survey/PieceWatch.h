#pragma once

#include <vector>

#include "engine/physics/Body.h"

namespace survey {

/// Watches that no loose piece of the level in play leaves its container, or lodges where it cannot be tapped.
class PieceWatch {
 public:
  /// Call it in every frame. Throws engine::Error for a piece that does either.
  void Look();

 private:
  /// A piece out of reach, and since when it has lain there.
  struct Hidden {
    engine::Ref<engine::Body> piece;
    engine::Vec2 place;
    double since;
  };

  std::vector<Hidden> hidden;
  std::vector<engine::Ref<engine::Body>> outside;
  double nextLook = 0;
};

}  // namespace survey
