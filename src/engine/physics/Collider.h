#pragma once

#include <vector>

#include "engine/physics/Body.h"

class b2Shape;

namespace engine {

class Collider;

/// A component with this interface hears what the colliders on its object begin to touch, after each physics step.
class ContactListener {
 public:
  virtual ~ContactListener() = default;
  virtual void OnCollisionEnter(Collider& /*other*/) {}
  /// One of the two is a trigger.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
};

/// A component with this interface hears when the pointer is pressed and released on a collider of its object.
class ColliderClickListener {
 public:
  virtual ~ColliderClickListener() = default;
  virtual void OnColliderClick() = 0;
};

/// A shape of the Body on its object, scaled with the object. An object without a Body is given a static one.
class Collider : public Component {
 public:
  static void Describe(Fields<Collider>& fields);

  Body& body() const { return *mBody; }
  /// A trigger reports what it touches and pushes nothing.
  bool isTrigger() const { return mIsTrigger; }
  void setIsTrigger(bool isTrigger) { Change(mIsTrigger, isTrigger); }

  /// Whether the shape, as it is drawn, covers a world point.
  bool Contains(Vec2 worldPoint) const;

  void OnFieldsChanged() override;

 protected:
  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    OnFieldsChanged();
  }
  /// Gives the body one piece of this collider.
  void Attach(b2Body& simulated, const b2Shape& shape);

  Vec2 offset{0};

 private:
  friend class Body;

  void OnCreate() override;
  void OnEnable() override { OnFieldsChanged(); }
  void OnDisable() override { OnFieldsChanged(); }

  /// Attaches its pieces at this world scale; those too small to simulate are left out.
  virtual void Build(b2Body& simulated, Vec2 scale) = 0;
  /// `point` is in the object's space, from the offset.
  virtual bool Covers(Vec2 point) const = 0;

  Ref<Body> mBody;
  bool mIsTrigger = false;
  float friction = 0.4f;
  float bounce = 0;
};

class CircleCollider final : public Collider {
 public:
  static void Describe(Fields<CircleCollider>& fields);

  float radius() const { return mRadius; }
  void setRadius(float radius) { Change(mRadius, radius); }

 private:
  void Build(b2Body& simulated, Vec2 scale) override;
  bool Covers(Vec2 point) const override;

  float mRadius = 0.5f;
};

class BoxCollider final : public Collider {
 public:
  static void Describe(Fields<BoxCollider>& fields);

 private:
  void Build(b2Body& simulated, Vec2 scale) override;
  bool Covers(Vec2 point) const override;

  Vec2 size{1};
};

/// A line through points, solid from both sides: a wall, a slope, a bowl.
class EdgeCollider final : public Collider {
 public:
  static void Describe(Fields<EdgeCollider>& fields);

  const std::vector<Vec2>& points() const { return mPoints; }
  void setPoints(const std::vector<Vec2>& points) { Change(mPoints, points); }
  /// Half its thickness, in world units.
  float edgeRadius() const { return mEdgeRadius; }
  void setEdgeRadius(float radius) { Change(mEdgeRadius, radius); }

 private:
  void Build(b2Body& simulated, Vec2 scale) override;
  bool Covers(Vec2) const override { return false; }

  std::vector<Vec2> mPoints;
  float mEdgeRadius = 0;
};

}  // namespace engine
