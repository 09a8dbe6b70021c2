/*
 * Works out a transform's matrix and rectangle from its placement and its parent, and only when
 * they are read. A changed value marks the whole subtree stale through Invalidate; the next read
 * calls Refresh, which brings the ancestors up to date on the way. Positions are stored relative
 * to the anchor point, so the local position is converted in both directions.
 */
#include "engine/scene/Transform.h"

#include <cmath>

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float kNoScale = 1e-12f;

float Divide(float value, float scale) { return std::abs(scale) > kNoScale ? value / scale : 0; }

}  // namespace

const Transform* Transform::parent() const { return object.parent() ? &object.parent()->transform() : nullptr; }

Rect Transform::AnchorSpan() const {
  // With a parent reaching from -50 to 50 along an axis, anchors of 0.25 and 0.75 span -25 to 25.
  const Rect outer = parent() ? parent()->rect() : Rect{};
  return {outer.min + outer.size() * placement.anchorMin, outer.min + outer.size() * placement.anchorMax};
}

Vec3 Transform::AnchorPoint() const {
  const Rect span = AnchorSpan();
  return {span.min + span.size() * placement.pivot, 0};
}

Vec3 Transform::localPosition() const { return AnchorPoint() + placement.position; }

void Transform::setLocalPosition(Vec3 position) { Change(placement.position, position - AnchorPoint()); }

void Transform::setPosition(Vec3 position) {
  setLocalPosition(parent() ? parent()->InverseTransformPoint(position) : position);
}

Quat Transform::rotation() const { return parent() ? parent()->rotation() * placement.rotation : placement.rotation; }

void Transform::setRotation(Quat rotation) {
  // The conjugate is the inverse only for a unit quaternion, so rotations have to be normalised.
  setLocalRotation(parent() ? glm::conjugate(parent()->rotation()) * rotation : rotation);
}

Vec3 Transform::worldScale() const { return parent() ? parent()->worldScale() * placement.scale : placement.scale; }

void Transform::setAnchors(Vec2 min, Vec2 max) {
  Change(placement.anchorMin, min);
  Change(placement.anchorMax, max);
}

void Transform::setOffsets(Vec2 min, Vec2 max) {
  setSizeDelta(max - min);
  // Solves offsetMin for the position: along one axis, 10 and 30 with a pivot of 0.5 give a size
  // delta of 20 and a position of 20, and 20 - 20 * 0.5 is 10 again.
  setAnchoredPosition(min + (max - min) * placement.pivot);
}

Rect Transform::worldRect() const {
  const Rect local = rect();
  const Vec2 center = TransformPoint({local.center(), 0});
  // Half the extent along each world axis, summed over both sides: a 4 by 2 rectangle turned by 90
  // degrees reaches 1 across and 2 up.
  const Vec2 reach = (glm::abs(Vec2{matrix[0]}) * local.width() + glm::abs(Vec2{matrix[1]}) * local.height()) * 0.5f;
  return {center - glm::abs(reach), center + glm::abs(reach)};
}

Vec3 Transform::InverseTransformVector(Vec3 world) const {
  // The ancestors are undone first, from the root down, then this rotation, then this scale: the
  // reverse of how the matrix is composed.
  const Vec3 inParent = parent() ? parent()->InverseTransformVector(world) : world;
  const Vec3 scaled = glm::conjugate(placement.rotation) * inParent;
  const Vec3& scale = placement.scale;
  return {Divide(scaled.x, scale.x), Divide(scaled.y, scale.y), Divide(scaled.z, scale.z)};
}

void Transform::CopyFrom(const Transform& other) {
  placement = other.placement;
  Invalidate();
}

void Transform::Invalidate() {
  // Stopping here relies on the descendants of a stale transform being stale too. Refresh keeps
  // that true, as it refreshes the parent before clearing its own flag.
  if (isStale) return;
  isStale = true;
  for (SceneObject* child : object.children()) child->transform().Invalidate();
}

void Transform::Refresh() const {
  const Rect span = AnchorSpan();
  const Vec2 extent = span.size() + placement.sizeDelta;
  mRect = {-extent * placement.pivot, extent * (1.0f - placement.pivot)};

  const glm::mat3 turn = glm::mat3_cast(placement.rotation);
  const Vec3 origin = Vec3{span.min + span.size() * placement.pivot, 0} + placement.position;
  const Mat4 local{Vec4{turn[0] * placement.scale.x, 0}, Vec4{turn[1] * placement.scale.y, 0},
                   Vec4{turn[2] * placement.scale.z, 0}, Vec4{origin, 1}};
  matrix = parent() ? parent()->localToWorld() * local : local;
  ++mVersion;
  isStale = false;
}

}  // namespace engine
