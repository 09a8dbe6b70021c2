/*
 * Works out the tiles of a hexagonal board and puts the object's children on them. The placing
 * code takes a step from the size settings, walks the board ring by ring and may then sort the
 * tiles by row. UpdateLayout keeps the positions and tile size, and DrawOutlines reads that size
 * again, so its tile circles match the last update.
 */
#include "widgets/layout/BhvHexLayout.h"

#include <cmath>
#include <numbers>

#include "engine/render/DebugLines.h"
#include "widgets/layout/Children.h"

using namespace engine;

namespace {

constexpr int kSides = 6;
constexpr float kRowWeight = 100;  // in the sorting key, so that the row counts before the place in it

// Corner 1 points straight up at 90 degrees, and each next corner is 60 degrees further round.
Vec2 TowardsCorner(int corner) {
  const float angle = glm::radians(60 * static_cast<float>(corner) + 30);
  return {std::cos(angle), std::sin(angle)};
}

}  // namespace

void BhvHexLayout::Describe(Fields<BhvHexLayout>& fields) {
  fields.Add("width", &BhvHexLayout::width)
      .Add("innerRadius", &BhvHexLayout::innerRadius)
      .Add("outerRadius", &BhvHexLayout::outerRadius)
      .Add("boardRadius", &BhvHexLayout::boardRadius)
      .Add("cellSize", &BhvHexLayout::_cellSize, "worked out by UpdateLayout")
      .Method("UpdateLayout", &BhvHexLayout::UpdateLayout)
      .Method("DrawOutlines", &BhvHexLayout::DrawOutlines);
}

BhvHexLayout::Tiles BhvHexLayout::GetHexLayoutPositions(int boardRadius, float width, float innerRadius, bool sortTop) {
  const float fitting =
      std::min(width / (3 * innerRadius - 1) * std::numbers::sqrt3_v<float>, width / (2 * innerRadius - 1));
  // A division by zero must not reach the positions; a step of 0 puts the tiles on the centre
  // instead.
  const float step = std::isfinite(fitting) ? fitting : 0;

  Tiles board{{Vec2{0}}, step / 2};
  // Ring r adds 6 * r tiles, so a board of 2 rings has 1 + 6 = 7. The centre is there even for 0
  // rings.
  for (int ring = 1; ring < boardRadius; ++ring) {
    for (int side = 1; side <= kSides; ++side) {
      const Vec2 corner = TowardsCorner(side) * static_cast<float>(ring);
      for (int along = 0; along < ring; ++along) {
        // The edge from one corner to the next runs 120 degrees on from the corner's own
        // direction, hence `side + 2`.
        board.positions.push_back((corner + TowardsCorner(side + 2) * static_cast<float>(along)) * step);
      }
    }
  }
  if (sortTop) {
    // With a step of 1, the top tile (0, 1) gets -100 and the tiles beside the next row's middle
    // (0.87, 0.5) about -49, so the top row comes first.
    std::ranges::stable_sort(board.positions, {}, [](Vec2 tile) { return std::abs(tile.x) - kRowWeight * tile.y; });
  }
  return board;
}

BhvHexLayout::Tiles BhvHexLayout::GetHexLayoutPositions(int childCount, float innerRadius) {
  return GetHexLayoutPositions(GetHexLayoutWidth(childCount), 2 * innerRadius, innerRadius, true);
}

int BhvHexLayout::GetHexLayoutWidth(int childCount) {
  int rings = 0;
  // Ring 0 counts as 1 tile, not 0. Seven children leave 6 and then 0, which gives 2 rings; an
  // eighth needs a third.
  for (; childCount > 0; ++rings) childCount -= std::max(kSides * rings, 1);
  return rings;
}

void BhvHexLayout::UpdateLayout() {
  Tiles tiles = GetHexLayoutPositions(boardRadius, static_cast<float>(width), innerRadius, true);
  _posArr = std::move(tiles.positions);
  _cellSize = tiles.cellSize;
  const int count = static_cast<int>(_posArr.size());
  ShowFirstChildren(object(), count);
  // The child count is read after the showing, which may have changed it, and places without a
  // child are skipped.
  for (int i = 0; i < std::min(count, object().childCount()); ++i) {
    object().Child(i)->transform().setLocalPosition({_posArr[i].x, 0, _posArr[i].y});
  }
}

void BhvHexLayout::DrawOutlines() {
  DebugLines::DrawCircle(transform().position(), static_cast<float>(width), kWhite);
  for (const SceneObject* tile : ActiveChildren(object())) {
    DebugLines::DrawCircle(tile->transform().position(), _cellSize, kWhite);
  }
}
