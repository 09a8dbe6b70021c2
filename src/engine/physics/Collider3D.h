#pragma once

#include <optional>

#include "engine/render/Camera.h"

namespace engine {

class Collider3D;

/// Where a ray enters a solid, in the world.
struct RaycastHit {
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
  Ref<Collider3D> collider;
};

/// A solid that rays can hit, placed, turned and scaled with its object. It takes no part in the simulation.
class Collider3D : public Component {
 public:
  static void Describe(Fields<Collider3D>& fields);

  /// Nothing for a ray that misses it or starts inside it.
  std::optional<RaycastHit> Raycast(const Ray& ray);

  Vec3 center{0};

 protected:
  /// How far along a ray its surface is, and which way that faces.
  struct Entry {
    float distance;
    Vec3 normal;
  };

 private:
  void OnEnable() override;
  void OnDisable() override;

  /// The ray is seen from the solid's centre and along its axes, and has a direction of length 1.
  virtual std::optional<Entry> Enter(const Ray& ray, Vec3 scale) const = 0;
};

class BoxCollider3D final : public Collider3D {
 public:
  static void Describe(Fields<BoxCollider3D>& fields);

  Vec3 size{1};

 private:
  std::optional<Entry> Enter(const Ray& ray, Vec3 scale) const override;
};

/// Stays round: it grows with the largest of its object's scales.
class SphereCollider final : public Collider3D {
 public:
  static void Describe(Fields<SphereCollider>& fields);

  float radius = 0.5f;

 private:
  std::optional<Entry> Enter(const Ray& ray, Vec3 scale) const override;
};

/// The nearest hit on any enabled solid.
std::optional<RaycastHit> Raycast(const Ray& ray);

}  // namespace engine
