/*
 * Arranges an object's children in stacked rings, stacked lines or flat rows. ApplySettings splits
 * the child count into layers, turns each layer into points and stores them all in
 * `_sortPosition`, first layer first. UpdateLayout then gives child i the point i, so the order of
 * the children decides who stands where. The static helpers work from their arguments alone.
 */
#include "widgets/layout/Bhv3DShapeLayout.h"

#include <cmath>

#include "widgets/index/IUIIndex.h"

using namespace engine;

namespace {

constexpr Vec3 kOutOfSight{999};

/// Doubles the lowest layer of that size, if there is one.
void Repeat(std::vector<int>& layers, int size) {
  // Inserted beside its equal, so layers of one size stay together, as the count of narrowings in
  // GetTowerPositions needs.
  if (const auto layer = std::ranges::find(layers, size); layer != layers.end()) layers.insert(layer, size);
}

}  // namespace

void Bhv3DShapeLayout::TowerInfo::Describe(Fields<TowerInfo>& fields) {
  fields.Add("bottomCount", &TowerInfo::bottomCount)
      .Add("bottomRadius", &TowerInfo::bottomRadius)
      .Add("bottomSpin", &TowerInfo::bottomSpin)
      .Add("offsetCount", &TowerInfo::offsetCount)
      .Add("offsetRadius", &TowerInfo::offsetRadius)
      .Add("offsetTowerSpin", &TowerInfo::offsetTowerSpin)
      .Add("autoSize", &TowerInfo::autoSize);
}

void Bhv3DShapeLayout::Describe(Fields<Bhv3DShapeLayout>& fields) {
  fields.Add("shape", &Bhv3DShapeLayout::shape)
      .Add("cellSize", &Bhv3DShapeLayout::cellSize)
      .Add("towerInfo", &Bhv3DShapeLayout::towerInfo)
      .Add("sortPosition", &Bhv3DShapeLayout::_sortPosition)
      .Method("ApplySettings", &Bhv3DShapeLayout::ApplySettings)
      .Method("UpdateLayout", &Bhv3DShapeLayout::UpdateLayout);
}

std::vector<Vec3> Bhv3DShapeLayout::GetTowerPositions(Vec3 cellSize, int childCount, Shape shape,
                                                      const TowerInfo& towerInfo) {
  TowerInfo info = towerInfo;
  if (info.autoSize) {
    info.bottomCount = GetFitTowerBottomCount(childCount, info.bottomCount, info.offsetCount, 1);
    // With an `offsetCount` of 1, a line loses one cell of width for each child it loses, so its
    // children stay one cell apart.
    info.bottomRadius = cellSize.x * static_cast<float>(info.bottomCount);
    info.offsetRadius = cellSize.x;
  }
  const std::vector<int> layers = GetTowerHeights(childCount, info.bottomCount, info.offsetCount);

  std::vector<Vec3> positions;
  float narrowings = 0;  // layers of one size lie together, and share their width and turn
  for (int i = 0; i < std::ssize(layers); ++i) {
    if (i > 0 && layers[i] != layers[i - 1]) ++narrowings;
    const float least = shape == Shape::Plane ? cellSize.z : cellSize.x;
    // Many narrowings could take the width below zero; it stops at one cell instead.
    float width = std::max(info.bottomRadius - info.offsetRadius * narrowings, least);
    // An automatic ring is sized by its own count, in place of the width above: four children get
    // a radius of half a cell, and larger rings stop at one cell.
    if (shape == Shape::Tower && info.autoSize) width = std::min(least * GetRadiusScaleByCount(layers[i]) / 2, least);

    // Centres the rows of a plane around zero: three layers get -1, 0 and 1. The other shapes
    // stack upwards from 0.
    const float row = static_cast<float>(2 * i + 1 - std::ssize(layers)) / 2;
    const Vec3 middle = cellSize * (shape == Shape::Plane ? Vec3(0, 0, row) : Vec3(0, i, 0));
    const auto points = shape == Shape::Tower ? GetRingPositions(width, layers[i], -info.offsetTowerSpin * narrowings)
                                              : GetLinePositions(width, layers[i]);
    for (const Vec3 point : points) positions.push_back(middle + point);
  }
  return positions;
}

// Gives the size of each layer, first the bottom one. The places may outnumber the children: 12
// children with a bottom of 4 and an offset of 1 give 4, 3, 3, 2, 1, which is 13 places.
std::vector<int> Bhv3DShapeLayout::GetTowerHeights(int childCount, int bottomCount, int offsetCount) {
  std::vector<int> layers;
  // At least 1, as the loop that hands out the leftover children subtracts this and would not end
  // with 0.
  int widest = std::max(bottomCount, 1);
  for (int size = std::max(bottomCount, 0); childCount > 0;) {
    layers.push_back(size);
    childCount -= size;
    size -= offsetCount;
    widest = std::max(widest, size);
    if (size < 1) break;
  }

  int filler = 0;
  for (int i = 0; i < std::ssize(layers); ++i) {
    if (i > filler) filler = layers[i];
  }
  // Whole widest layers go in first: 18 children with a bottom of 4 and an offset of 1 leave 8
  // over, so the 4 is repeated twice, giving 4, 4, 4, 3, 2, 1.
  for (; childCount >= widest; childCount -= widest) Repeat(layers, widest);
  for (; childCount > 0 && filler > 0; childCount -= filler) Repeat(layers, filler);
  return layers;
}

// Builds the tower from the top down until the children are used up, and returns the size reached,
// at most `maxBottom`. Ten children with an offset of 1 and a top of 1 use 1, 2, 3 and 4, so the
// bottom is 4.
int Bhv3DShapeLayout::GetFitTowerBottomCount(int childCount, int maxBottom, int offsetCount, int topCount) {
  if (offsetCount == 0) return std::min(maxBottom, childCount);
  int size = topCount;
  // Layers that shrink downwards may run out before the children do.
  while ((childCount -= size) > 0 && (size > 0 || offsetCount > 0)) size += offsetCount;
  return size < 1 ? 1 : std::min(size, maxBottom);
}

float Bhv3DShapeLayout::GetRadiusScaleByCount(int height) {
  constexpr float kScales[] = {0, 0, 0.5f, 0.67f, 1, 1.05f, 1.15f};
  constexpr float kForEachMore = 0.14f;
  const int listed = ClampIndex(height, std::size(kScales));
  // Counts beyond the table add a fixed step each: 8 gives 1.15 + 2 * 0.14 = 1.43.
  return kScales[listed] + kForEachMore * static_cast<float>(std::max(height - listed, 0));
}

std::vector<Vec3> Bhv3DShapeLayout::GetLinePositions(float width, int count, float /*offsetZ*/) {
  if (count <= 1) return {Vec3{0}};
  std::vector<Vec3> points;
  const float spacing = width / static_cast<float>(count);
  // Each point takes the middle of its share of the width: width 4 and count 4 give -1.5, -0.5,
  // 0.5 and 1.5.
  for (int i = 0; i < count; ++i) points.emplace_back(spacing * (static_cast<float>(i) + 0.5f) - width / 2, 0, 0);
  return points;
}

std::vector<Vec3> Bhv3DShapeLayout::GetRingPositions(float radius, int count, float offsetAngle) {
  // A lone child stands in the centre, whatever the radius.
  if (count <= 1) return {Vec3{0}};
  std::vector<Vec3> points;
  for (int i = 0; i < count; ++i) {
    const float angle = glm::radians(360 * static_cast<float>(i) / static_cast<float>(count) + offsetAngle);
    points.push_back(Vec3{std::cos(angle), 0, std::sin(angle)} * radius);
  }
  return points;
}

void Bhv3DShapeLayout::ApplySettings() {
  // Another shape keeps the positions already stored, which UpdateLayout then applies.
  if (shape == Shape::Tower || shape == Shape::Heap || shape == Shape::Plane) {
    _sortPosition = GetTowerPositions(cellSize, object().childCount(), shape, towerInfo);
  }
  UpdateLayout();
}

void Bhv3DShapeLayout::UpdateLayout() {
  for (int i = 0; i < object().childCount(); ++i) {
    Transform& child = object().Child(i)->transform();
    // There may be more children than stored points, as when some were added since the last
    // ApplySettings; those are moved far away.
    if (i < std::ssize(_sortPosition)) {
      child.setLocalPosition(_sortPosition[i]);
    } else {
      child.setPosition(kOutOfSight);
    }
  }
}
