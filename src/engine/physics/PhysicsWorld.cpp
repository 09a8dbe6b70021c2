/*
 * Runs the Box2D world from three phases of the runtime: Input watches for clicks, Physics steps
 * the bodies and Interpolation shows them. A step first brings the bodies in line with their
 * objects, then simulates, records the new poses and last tells the listeners which contacts
 * began. Clicks use the colliders' own point test and not Box2D.
 */
#include "engine/physics/PhysicsWorld.h"

#include <limits>

#include "engine/input/Input.h"
#include "engine/input/PointerRouter.h"
#include "engine/physics/Box2d.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

/// Calls the enabled components of an object that are a T, for as long as `isDue` holds.
template <class T, class Condition, class Call>
void TellListeners(const SceneObject& object, Condition isDue, Call call) {
  // A listener may add components or end the condition, so the size and `isDue` are checked again
  // on each round, and an index is used because an iterator could be invalidated.
  for (std::size_t i = 0; isDue() && i < object.components().size(); ++i) {
    Component& component = *object.components()[i];
    T* listener = component.As<T>();
    if (listener && component.isActiveAndEnabled()) Guarded([&] { call(*listener); }, &component);
  }
}

/// A collider in one life of its object: it no longer counts once that has been through a pool.
class Party {
 public:
  explicit Party(b2Fixture& fixture)
      : collider(reinterpret_cast<Collider*>(fixture.GetUserData().pointer)), spell(collider->object().activeSpell()) {}

  bool isPresent() const {
    // The spell was noted when the contact began, so being enabled again in a later one does not
    // count.
    return collider && collider->isActiveAndEnabled() && collider->object().activeSpell() == spell;
  }

  void Tell(const Party& other, bool isTrigger) const {
    // Asked again before each listener, as the one before may have disabled either collider.
    const auto areBothPresent = [&] { return isPresent() && other.isPresent(); };
    if (!areBothPresent()) return;
    TellListeners<ContactListener>(collider->object(), areBothPresent, [&](ContactListener& listener) {
      isTrigger ? listener.OnTriggerEnter(*other.collider) : listener.OnCollisionEnter(*other.collider);
    });
  }

 private:
  Ref<Collider> collider;
  std::uint32_t spell;
};

}  // namespace

/// Notes the contacts that begin during a step, in which game code must not run.
class PhysicsWorld::ContactLog final : public b2ContactListener {
 public:
  // Box2D calls this in the middle of its step, while the world is locked and bodies cannot be
  // made or destroyed.
  void BeginContact(b2Contact* contact) override {
    b2Fixture& one = *contact->GetFixtureA();
    b2Fixture& other = *contact->GetFixtureB();
    begun.push_back({Party{one}, Party{other}, one.IsSensor() || other.IsSensor()});
  }

  void Deliver() {
    for (const auto& [one, other, isTrigger] : begun) {
      one.Tell(other, isTrigger);
      other.Tell(one, isTrigger);
    }
    begun.clear();
  }

 private:
  struct Contact {
    Party one;
    Party other;
    bool isTrigger;
  };

  std::vector<Contact> begun;
};

PhysicsWorld::PhysicsWorld()
    : contacts(std::make_unique<ContactLog>()), world(std::make_unique<b2World>(ToBox2d(kDefaultGravity))) {
  // The world keeps a bare pointer. `contacts` is declared before `world` and so is destroyed
  // after it.
  world->SetContactListener(contacts.get());
  Single<Input>();  // joins its phase first, so that a frame's presses are known by the time they are watched
  Runtime& runtime = Runtime::Current();
  runtime.Join(Phase::Input, {this, &PhysicsWorld::WatchPointer});
  runtime.Join(Phase::Physics, {this, &PhysicsWorld::Step});
  runtime.Join(Phase::Interpolation, {this, &PhysicsWorld::ShowBodies});
}

// Defined here because the unique_ptrs need the full ContactLog and b2World types to delete them.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::setGravity(Vec2 gravity) {
  world->SetGravity(ToBox2d(gravity));
  // Sleeping bodies would not notice the new gravity, so the next step wakes them.
  hasSceneryChanged = true;
}

void PhysicsWorld::Step() {
  if (!mIsSimulating) return;
  // Must come first: it makes any missing `simulated`, which the loops below dereference, and it
  // may raise the flag read next.
  for (Body* body : bodies) body->Follow();
  if (std::exchange(hasSceneryChanged, false)) {
    for (Body* body : bodies) body->simulated->SetAwake(true);
  }
  world->Step(Clock::kPhysicsStep, kVelocityIterations, kPositionIterations);
  // Done before the listeners run, as one may enable a body that has no `simulated` yet.
  for (Body* body : bodies) body->RecordStep();
  contacts->Deliver();
}

void PhysicsWorld::ShowBodies() {
  const float blend = Time().physicsBlend();
  for (Body* body : bodies) mIsSimulating ? body->Show(blend) : body->Hold();
}

Collider* PhysicsWorld::ClickableAt(Vec2 worldPoint) const {
  Collider* nearest = nullptr;
  float leastDistance = std::numeric_limits<float>::max();
  for (const Body* body : bodies) {
    const float distance = glm::distance(Vec2{body->transform().position()}, worldPoint);
    // Distance is measured to the object's position, not to the collider's shape. On a tie the
    // earlier body stays.
    if (distance >= leastDistance || !body->object().Get<ColliderClickListener>()) continue;
    for (const auto& component : body->object().components()) {
      auto* collider = component->As<Collider>();
      if (!collider || !collider->isActiveAndEnabled() || !collider->Contains(worldPoint)) continue;
      nearest = collider;
      leastDistance = distance;
    }
  }
  return nearest;
}

void PhysicsWorld::WatchPointer() {
  const Input& input = Single<Input>();
  if (!input.WentDown() && !input.WentUp()) return;
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const auto inWorld = [camera](Vec2 screen) -> Vec2 { return camera->ScreenToWorldPoint({screen, 0}); };

  // The press is handled before the release, so a tap that begins and ends within one frame still
  // clicks. A press over the UI clears `pressed`, and its release then clicks nothing.
  if (input.WentDown()) {
    pressed = Single<PointerRouter>().IsOverUi() ? nullptr : ClickableAt(inWorld(input.PressPosition()));
  }
  // When the pointer is already down again, the newer press is kept for its own release.
  if (!input.WentUp() || input.IsHeld()) return;
  // Cleared whatever follows, so one press gives at most one click.
  const Ref<Collider> clicked = std::exchange(pressed, nullptr);
  const auto isPresent = [clicked] { return clicked && clicked->isActiveAndEnabled(); };
  if (!isPresent() || !clicked->Contains(inWorld(input.pointerPosition()))) return;
  TellListeners<ColliderClickListener>(clicked->object(), isPresent,
                                       [](ColliderClickListener& listener) { listener.OnColliderClick(); });
}

void Gravity::Describe(Fields<Gravity>& fields) { fields.Add("value", &Gravity::value); }

}  // namespace engine
