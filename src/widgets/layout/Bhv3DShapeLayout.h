#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

/// Stacks its children in layers that narrow towards the top. It moves them only when it is asked to.
class Bhv3DShapeLayout final : public engine::Component {
 public:
  enum class Shape {
    Tower,  ///< rings, one above the other
    Heap,   ///< lines, one above the other
    Plane,  ///< rows side by side on the ground
  };

  struct TowerInfo {
    static void Describe(engine::Fields<TowerInfo>& fields);

    int bottomCount = 0;
    float bottomRadius = 0;
    float bottomSpin = 0;  ///< has no effect
    int offsetCount = 0;   ///< how many fewer each layer up holds
    /// How much narrower each smaller size of layer is, and by how many degrees its ring is turned.
    float offsetRadius = 0;
    float offsetTowerSpin = 0;
    /// Works the sizes out from the number of children; `bottomCount` is then a limit.
    bool autoSize = false;
  };

  static void Describe(engine::Fields<Bhv3DShapeLayout>& fields);

  /// Bottom layer first. There may be a few more places than children, or fewer.
  static std::vector<engine::Vec3> GetTowerPositions(engine::Vec3 cellSize, int childCount, Shape shape,
                                                     const TowerInfo& towerInfo);
  /// The sizes of the layers from the bottom up. What does not fit one pyramid repeats some of its layers.
  static std::vector<int> GetTowerHeights(int childCount, int bottomCount, int offsetCount);
  /// The bottom layer of the smallest pyramid under `topCount` that holds them all; at most `maxBottom`.
  static int GetFitTowerBottomCount(int childCount, int maxBottom, int offsetCount, int topCount);
  /// How many cells wide a ring of that many is.
  static float GetRadiusScaleByCount(int height);
  /// Along x, about the origin.
  static std::vector<engine::Vec3> GetLinePositions(float width, int count, float offsetZ = 0);
  /// On the ground, from `offsetAngle` degrees off x towards z.
  static std::vector<engine::Vec3> GetRingPositions(float radius, int count, float offsetAngle);

  /// Works the places out from the settings, and moves the children there.
  void ApplySettings();
  /// Moves the children to the places last worked out. One that has none goes far out of sight.
  void UpdateLayout();

  Shape shape = Shape::Tower;
  /// The spacing within a layer, between layers, and between the rows of a plane.
  engine::Vec3 cellSize{0};
  TowerInfo towerInfo;

 private:
  std::vector<engine::Vec3> _sortPosition;
};
