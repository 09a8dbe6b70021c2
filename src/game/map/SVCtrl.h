#pragma once

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace engine {
class SceneObject;
class ScrollView;
}  // namespace engine

/// Works out where a scroll view has to stand to have something in its middle.
class SVCtrl final {
 public:
  static SVCtrl& I() { return engine::Single<SVCtrl>(); }

  /// The normalised position that centres the target, as far as the content's ends allow.
  static engine::Vec2 GetSVItemPosRate(const engine::SceneObject& target, const engine::ScrollView& sr);
  /// The same for a point of the world.
  static engine::Vec2 GetSVPointPosRate(engine::Vec3 point, const engine::ScrollView& sr);
  /// The middle of the object's rectangle in the world, wherever its pivot is.
  static engine::Vec3 Clear_Pivot_Offset(const engine::SceneObject& rec);
};
