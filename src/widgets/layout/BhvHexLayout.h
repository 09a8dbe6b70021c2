#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

/// Lays its children on the ground as the tiles of a hexagonal board. It moves them only when it is asked to.
class BhvHexLayout final : public engine::Component {
 public:
  struct Tiles {
    /// x and z.
    std::vector<engine::Vec2> positions;
    /// Half the step from one tile to the next.
    float cellSize = 1;
  };

  static void Describe(engine::Fields<BhvHexLayout>& fields);

  /// Ring by ring from the centre; with `sortTop`, row by row from the top, each from its middle outwards.
  static Tiles GetHexLayoutPositions(int boardRadius, float width, float innerRadius, bool sortTop);
  /// The smallest board that holds so many, sorted from the top.
  static Tiles GetHexLayoutPositions(int childCount, float innerRadius);
  /// How many rings hold so many tiles, the centre counting as one.
  static int GetHexLayoutWidth(int childCount);

  /// Places a child on each tile, and hides the rest.
  void UpdateLayout();
  /// Outlines the board and its tiles in debug lines, for one frame.
  void DrawOutlines();

  int width = 3;
  float innerRadius = 2;
  /// Has no effect.
  float outerRadius = 1.5f;
  /// Rings, the centre counting as one.
  int boardRadius = 2;

 private:
  std::vector<engine::Vec2> _posArr;
  float _cellSize = 1;
};
