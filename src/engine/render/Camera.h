#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {

/// A half-line in world space.
struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};

  Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// Looks along its object's z axis, without perspective. Screen points are logical pixels from the bottom left, with
/// the distance in front of the camera as z.
class Camera final : public Behaviour {
 public:
  static void Describe(Fields<Camera>& fields);

  /// The camera that the world is drawn through: the first enabled one. Null when there is none.
  static Camera* Main();

  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Ray ScreenPointToRay(Vec2 screen) const;
  Mat4 worldToScreen() const;

  float orthographicSize = 9.6f;  ///< half the height of the view, in world units
  float fieldOfView = 60;         ///< degrees; kept for rigs that zoom, and without effect on the picture
  Color backgroundColor = kBlack;

 private:
  void OnEnable() override;
  void OnDisable() override;
  float pixelsPerUnit() const;
};

}  // namespace engine
