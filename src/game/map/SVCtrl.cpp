/*
 * Converts the distance between a point and the middle of the viewport into a change of the scroll
 * view's normalised position.
 */
#include "game/map/SVCtrl.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/ScrollView.h"

using namespace engine;

Vec2 SVCtrl::GetSVItemPosRate(const SceneObject& target, const ScrollView& sr) {
  return GetSVPointPosRate(Clear_Pivot_Offset(target), sr);
}

Vec2 SVCtrl::GetSVPointPosRate(Vec3 point, const ScrollView& sr) {
  const Vec2 toMiddle = sr.transform().InverseTransformVector(Clear_Pivot_Offset(sr.viewport()) - point);
  const Vec2 travel = sr.content().transform().size() - sr.viewport().transform().size();
  Vec2 rate = sr.normalizedPosition();
  // With 600 units of travel, a point 150 above the middle raises the rate by 0.25. An axis with
  // no travel keeps its rate, which also avoids a division by zero.
  for (const int axis : {0, 1}) {
    if (travel[axis] > 0) rate[axis] = Clamp01(rate[axis] - toMiddle[axis] / travel[axis]);
  }
  return rate;
}

Vec3 SVCtrl::Clear_Pivot_Offset(const SceneObject& rec) {
  return rec.transform().TransformPoint({rec.transform().rect().center(), 0});
}
