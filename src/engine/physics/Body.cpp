/*
 * Keeps a Box2D body and its scene object in line, in both directions. Follow makes the body at
 * first need, carries over moves of the object and rebuilds after a change of settings. RecordStep
 * then stores the pose that a step led to, and Show places the object between the last two.
 * `shown` is the pose the object is known to have, so a difference from it means that something
 * else moved the object.
 */
#include "engine/physics/Body.h"

#include <cmath>

#include "engine/physics/Box2d.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

/// A smaller change of position, angle or scale is rounding, as after a change of parent.
constexpr float kNoChange = 1e-4f;
// Box2D takes a dynamic body's mass of zero as 1, so a tiny mass is passed instead.
constexpr float kLeastMass = 1e-4f;

b2BodyType Box2dType(BodyType type) {
  if (type == BodyType::Static) return b2_staticBody;
  return type == BodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody;
}

}  // namespace

void Body::Describe(Fields<Body>& fields) {
  fields.Add("type", &Body::mBodyType)
      .Add("mass", &Body::mMass)
      .Add("gravityScale", &Body::mGravityScale)
      .Add("linearDamping", &Body::linearDamping)
      .Add("angularDamping", &Body::angularDamping)
      .Add("fixedRotation", &Body::fixedRotation);
}

// The flag is only raised here, so many changes before the next Follow cost one rebuild, and
// setting an equal value costs none.
void Body::setBodyType(BodyType type) { isOutdated |= std::exchange(mBodyType, type) != type; }
void Body::setMass(float mass) { isOutdated |= std::exchange(mMass, mass) != mass; }
void Body::setGravityScale(float scale) { isOutdated |= std::exchange(mGravityScale, scale) != scale; }

Vec2 Body::velocity() const { return simulated ? FromBox2d(simulated->GetLinearVelocity()) : Vec2{0}; }

void Body::setVelocity(Vec2 velocity) {
  if (!isActiveAndEnabled()) return;
  Follow();
  simulated->SetLinearVelocity(ToBox2d(velocity));
}

void Body::AddImpulse(Vec2 impulse) {
  if (!isActiveAndEnabled()) return;
  // Makes the body if need be and applies a pending mass, by which Box2D divides the impulse.
  Follow();
  simulated->ApplyLinearImpulseToCenter(ToBox2d(impulse), true);
}

bool Body::isAwake() const { return simulated ? simulated->IsAwake() : isActiveAndEnabled(); }

void Body::OnEnable() { Physics().bodies.push_back(this); }

void Body::OnDisable() {
  std::erase(Physics().bodies, this);
  if (simulated) Physics().world->DestroyBody(std::exchange(simulated, nullptr));
}

void Body::Follow() {
  if (!simulated) {
    // All three start equal, so the first Show has no old place to blend from.
    previous = current = shown = ObjectPose();
    b2BodyDef definition;
    definition.position = ToBox2d(current.position);
    definition.angle = current.angle;
    simulated = Physics().world->CreateBody(&definition);
    isOutdated = true;
  }
  if (const std::uint32_t version = transform().version(); std::exchange(seenVersion, version) != version) {
    FollowPose();
    isOutdated |= glm::distance(Vec2{transform().worldScale()}, builtScale) > kNoChange;
  }
  if (std::exchange(isOutdated, false)) Rebuild();
}

void Body::FollowPose() {
  const Pose pose = ObjectPose();
  const Vec2 shift = pose.position - shown.position;
  // Angles read from a rotation lose whole turns. A shown 7 rad may read back as -5.57; the
  // difference of -12.57 is two full turns, so the remainder is 0 and the body stays put.
  const float turn = std::remainder(pose.angle - shown.angle, 2 * kPi);
  if (glm::length(shift) <= kNoChange && std::abs(turn) <= kNoChange) return;

  // The body is up to a step ahead of its object. Shifting it keeps that lead, so a fall is not slowed by being moved.
  for (Pose* kept : {&previous, &current, &shown}) *kept = {kept->position + shift, kept->angle + turn};
  Place();
}

void Body::Hold() {
  Follow();
  previous = shown;
  // Gives up the body's lead over its object. It is placed only if it had one, since placing would
  // wake a resting body on each call.
  if (std::exchange(current, shown) != shown) Place();
}

void Body::Place() {
  simulated->SetTransform(ToBox2d(current.position), current.angle);
  Wake();
}

void Body::Wake() {
  simulated->SetAwake(true);
  // Nothing else tells the sleepers that a wall or a trigger has come or gone.
  Physics().hasSceneryChanged |= mBodyType == BodyType::Static;
}

void Body::Rebuild() {
  while (b2Fixture* fixture = simulated->GetFixtureList()) simulated->DestroyFixture(fixture);
  simulated->SetType(Box2dType(mBodyType));
  simulated->SetGravityScale(mGravityScale);
  simulated->SetLinearDamping(linearDamping);
  simulated->SetAngularDamping(angularDamping);
  simulated->SetFixedRotation(fixedRotation);

  builtScale = transform().worldScale();
  for (const auto& component : object().components()) {
    auto* collider = component->As<Collider>();
    if (collider && collider->isActiveAndEnabled()) collider->Build(*simulated, builtScale);
  }

  // The shapes tell how the mass is spread; how much there is does not depend on their size.
  b2MassData spread;
  simulated->GetMassData(&spread);
  const float mass = std::max(mMass, kLeastMass);
  // Inertia grows in proportion to mass. Fixtures have density 1, so a 2 by 2 box weighs 4; for a
  // wanted mass of 1 its inertia is quartered.
  spread.I *= spread.mass > 0 ? mass / spread.mass : 0;
  spread.mass = mass;
  // Must come after the type, the fixed rotation and the fixtures, since changing these makes
  // Box2D work out the mass afresh from the shapes.
  simulated->SetMassData(&spread);
  Wake();
}

void Body::RecordStep() {
  previous = std::exchange(current, {FromBox2d(simulated->GetPosition()), simulated->GetAngle()});
}

void Body::Show(float blend) {
  // Takes in outside moves first; blending from poses that had not been shifted would undo them.
  Follow();
  const Pose pose{Lerp(previous.position, current.position, blend), Lerp(previous.angle, current.angle, blend)};
  if (pose == shown) return;
  transform().setPosition({pose.position, transform().position().z});
  // Written only when the angle changes, as it replaces the whole rotation, including a tilt about
  // x or y.
  if (pose.angle != shown.angle) transform().setRotation(glm::angleAxis(pose.angle, Vec3{0, 0, 1}));
  shown = pose;
  seenVersion = transform().version();
}

Body::Pose Body::ObjectPose() const {
  const Quat rotation = transform().rotation();
  return {transform().position(), 2 * std::atan2(rotation.z, rotation.w)};
}

}  // namespace engine
