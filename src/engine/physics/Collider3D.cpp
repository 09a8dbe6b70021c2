/*
 * Casts rays against the enabled boxes and spheres, without Box2D. Collider3D::Raycast brings the
 * world ray into the solid's axes, the shape's Enter finds the distance and normal there, and the
 * result is turned back into the world. The free Raycast asks each solid in a shared list, kept by
 * OnEnable and OnDisable, and returns the nearest hit.
 */
#include "engine/physics/Collider3D.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

struct EnabledSolids {
  std::vector<Collider3D*> all;
};

}  // namespace

void Collider3D::Describe(Fields<Collider3D>& fields) { fields.Add("center", &Collider3D::center); }

void Collider3D::OnEnable() { Single<EnabledSolids>().all.push_back(this); }

void Collider3D::OnDisable() { std::erase(Single<EnabledSolids>().all, this); }

std::optional<RaycastHit> Collider3D::Raycast(const Ray& ray) {
  const Vec3 direction = Normalized(ray.direction);
  if (direction == Vec3{0}) return std::nullopt;
  const Quat turn = transform().rotation();
  const Quat back = glm::conjugate(turn);
  // Undoes place and turn but not scale, which Enter applies to the shape, so distances stay in
  // world units.
  const Ray seen{back * (ray.origin - transform().TransformPoint(center)), back * direction};
  const std::optional<Entry> entry = Enter(seen, glm::abs(transform().worldScale()));
  if (!entry || entry->distance < 0) return std::nullopt;
  return RaycastHit{ray.origin + direction * entry->distance, turn * entry->normal, entry->distance, this};
}

void BoxCollider3D::Describe(Fields<BoxCollider3D>& fields) {
  fields.Inherit<Collider3D>().Add("size", &BoxCollider3D::size);
}

std::optional<Collider3D::Entry> BoxCollider3D::Enter(const Ray& ray, Vec3 scale) const {
  // The ray is in the box from its last entry between two opposite faces to its first exit.
  const Vec3 half = glm::abs(size) * scale / 2.0f;
  Entry entry{std::numeric_limits<float>::lowest(), Vec3{0}};
  float exit = std::numeric_limits<float>::max();
  for (const int axis : {0, 1, 2}) {
    const float pace = ray.direction[axis];
    if (pace == 0) {
      if (std::abs(ray.origin[axis]) > half[axis]) return std::nullopt;
      continue;
    }
    // The ray leaves through the face on the side it heads for. With half 1, origin -3 and pace 1,
    // it enters at 2 and exits at 4, and the normal is -1.
    const float farFace = std::copysign(half[axis], pace);
    exit = std::min(exit, (farFace - ray.origin[axis]) / pace);
    if (const float distance = (-farFace - ray.origin[axis]) / pace; distance > entry.distance) {
      entry = {distance, Vec3{0}};
      entry.normal[axis] = -glm::sign(pace);
    }
  }
  // A hit needs the ray to be between all pairs of faces at once: the last entry must not come
  // after the first exit.
  return entry.distance <= exit ? std::optional(entry) : std::nullopt;
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
  fields.Inherit<Collider3D>().Add("radius", &SphereCollider::radius);
}

std::optional<Collider3D::Entry> SphereCollider::Enter(const Ray& ray, Vec3 scale) const {
  const float reach = radius * std::max({scale.x, scale.y, scale.z});
  const float toNearest = -glm::dot(ray.origin, ray.direction);
  const float miss = glm::length(ray.PointAt(toNearest));
  // A ray that just grazes the sphere misses it. This also returns when the reach is 0, before the
  // division by it below.
  if (miss >= reach) return std::nullopt;
  // From (-10, 3, 0) along x with reach 5, the nearest point is at 10 and the miss is 3, so the
  // ray enters at 10 - 4 = 6.
  const float distance = toNearest - std::sqrt(reach * reach - miss * miss);
  return Entry{distance, ray.PointAt(distance) / reach};
}

std::optional<RaycastHit> Raycast(const Ray& ray) {
  std::optional<RaycastHit> nearest;
  for (Collider3D* solid : Single<EnabledSolids>().all) {
    const std::optional<RaycastHit> hit = solid->Raycast(ray);
    if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
  }
  return nearest;
}

}  // namespace engine
