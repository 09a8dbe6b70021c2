/*
 * Turns collider components into Box2D fixtures. When a Body rebuilds, it calls Build on its
 * enabled colliders, and they pass their shapes to Attach, which adds the common settings. A
 * changed field only marks the Body outdated; its next Follow replaces the fixtures. Contains
 * tests a point against the fields alone, without Box2D.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Box2d.h"

namespace engine {
namespace {

constexpr float kSmallest = b2_linearSlop;

}  // namespace

void Collider::Describe(Fields<Collider>& fields) {
  fields.Add("offset", &Collider::offset)
      .Add("isTrigger", &Collider::mIsTrigger)
      .Add("friction", &Collider::friction)
      .Add("bounce", &Collider::bounce);
}

void Collider::OnCreate() {
  mBody = object().Get<Body>();
  if (mBody) return;
  mBody = object().Add<Body>();
  // A new Body is Dynamic by default, and plain scenery would fall.
  mBody->setBodyType(BodyType::Static);
}

void Collider::OnFieldsChanged() {
  if (mBody) mBody->OnFieldsChanged();
}

bool Collider::Contains(Vec2 worldPoint) const {
  const Vec3 scale = transform().worldScale();
  // A scale of 0 cannot be undone to bring the point into the object's space.
  if (scale.x == 0 || scale.y == 0) return false;
  // With the object at x 3, scale 2 and offset 1, a world x of 5.5 becomes 1.25 in its space and
  // 0.25 from the offset.
  return Covers(Vec2{transform().InverseTransformPoint({worldPoint, transform().position().z})} - offset);
}

void Collider::Attach(b2Body& simulated, const b2Shape& shape) {
  b2FixtureDef definition;
  definition.shape = &shape;
  // Only the proportions between shapes count, as Body::Rebuild scales the total to its own mass.
  definition.density = 1;
  definition.friction = friction;
  definition.restitution = bounce;
  definition.isSensor = mIsTrigger;
  // The body drops this fixture before its next step once the collider is disabled, so the pointer cannot dangle.
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  simulated.CreateFixture(&definition);
}

void CircleCollider::Describe(Fields<CircleCollider>& fields) {
  fields.Inherit<Collider>().Add("radius", &CircleCollider::mRadius);
}

void CircleCollider::Build(b2Body& simulated, Vec2 scale) {
  b2CircleShape circle;
  circle.m_p = ToBox2d(offset * scale);
  // A circle cannot be stretched, so the larger scale counts, mirrored or not: radius 0.5 at scale
  // (2, -3) gives 1.5.
  circle.m_radius = mRadius * std::max(std::abs(scale.x), std::abs(scale.y));
  if (circle.m_radius > kSmallest) Attach(simulated, circle);
}

bool CircleCollider::Covers(Vec2 point) const { return glm::length(point) <= mRadius; }

void BoxCollider::Describe(Fields<BoxCollider>& fields) { fields.Inherit<Collider>().Add("size", &BoxCollider::size); }

void BoxCollider::Build(b2Body& simulated, Vec2 scale) {
  const Vec2 half = glm::abs(size * scale) / 2.0f;
  if (std::min(half.x, half.y) <= kSmallest) return;
  b2PolygonShape box;
  box.SetAsBox(half.x, half.y, ToBox2d(offset * scale), 0);
  Attach(simulated, box);
}

bool BoxCollider::Covers(Vec2 point) const { return Rect{-size / 2.0f, size / 2.0f}.Contains(point); }

void EdgeCollider::Describe(Fields<EdgeCollider>& fields) {
  fields.Inherit<Collider>().Add("points", &EdgeCollider::mPoints).Add("edgeRadius", &EdgeCollider::mEdgeRadius);
}

void EdgeCollider::Build(b2Body& simulated, Vec2 scale) {
  // Each pair of neighbours makes one fixture, so fewer than two points make none.
  for (std::size_t i = 1; i < mPoints.size(); ++i) {
    const Vec2 from = (mPoints[i - 1] + offset) * scale;
    const Vec2 to = (mPoints[i] + offset) * scale;
    if (glm::distance(from, to) <= kSmallest) continue;
    b2EdgeShape edge;
    edge.SetTwoSided(ToBox2d(from), ToBox2d(to));
    edge.m_radius = std::max(mEdgeRadius, b2_polygonRadius);
    Attach(simulated, edge);
  }
}

}  // namespace engine
