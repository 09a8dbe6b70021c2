#pragma once

#include <cstdint>

#include "engine/scene/SceneObject.h"

class b2Body;

namespace engine {

/// Static never moves by itself, Kinematic keeps its velocity whatever it meets, Dynamic falls and is pushed.
enum class BodyType { Static, Kinematic, Dynamic };

/// Puts its object, with the colliders on it, under 2D physics. The transform stays the truth: move, re-parent or scale
/// the object as any other, and the body follows. It starts at rest each time the object is activated.
class Body final : public Component {
 public:
  static void Describe(Fields<Body>& fields);

  BodyType bodyType() const { return mBodyType; }
  void setBodyType(BodyType type);
  float mass() const { return mMass; }
  void setMass(float mass);
  float gravityScale() const { return mGravityScale; }
  void setGravityScale(float scale);

  /// World units a second.
  Vec2 velocity() const;
  void setVelocity(Vec2 velocity);
  /// Changes the velocity by `impulse` / mass.
  void AddImpulse(Vec2 impulse);
  /// False once it has come to rest.
  bool isAwake() const;

  void OnFieldsChanged() override { isOutdated = true; }

 private:
  friend class PhysicsWorld;

  struct Pose {
    Vec2 position{0};
    float angle = 0;  // radians

    bool operator==(const Pose&) const = default;
  };

  void OnEnable() override;
  void OnDisable() override;

  /// Brings the simulated body in line with the object and its settings.
  void Follow();
  void FollowPose();
  /// Keeps the body exactly where its object is.
  void Hold();
  void Place();
  void Wake();
  void Rebuild();
  void RecordStep();
  /// Moves the object to where the body was at this share of the last step.
  void Show(float blend);
  Pose ObjectPose() const;

  BodyType mBodyType = BodyType::Dynamic;
  float mMass = 1;
  float mGravityScale = 1;
  float linearDamping = 0;
  float angularDamping = 0.5f;
  bool fixedRotation = false;

  b2Body* simulated = nullptr;  // owned by the physics world; made at first need, when the object has been placed
  Pose previous;
  Pose current;
  Pose shown;
  Vec2 builtScale{1};
  std::uint32_t seenVersion = 0;
  bool isOutdated = true;
};

}  // namespace engine
