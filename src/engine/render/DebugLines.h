#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// Shows lines that code draws into the world for a developer's eyes. Without an enabled one in the scene, drawing does
/// nothing. A line lasts for its frame, or for `seconds`.
class DebugLines final : public Renderer {
 public:
  struct Line {
    Vec3 from;
    Vec3 to;
    Color color;
    double until;
  };

  DebugLines();

  static void DrawLine(Vec3 from, Vec3 to, Color color, float seconds = 0);
  /// In the x-y plane.
  static void DrawCircle(Vec3 center, float radius, Color color, float seconds = 0);

  const std::vector<Line>& lines() const { return mLines; }

  void Draw(DrawList& list) override;
  bool isScreenSpace() const override { return true; }

 private:
  void OnEnable() override;
  void OnLateUpdate() override;

  std::vector<Line> mLines;
};

}  // namespace engine
