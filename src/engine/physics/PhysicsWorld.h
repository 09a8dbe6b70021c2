#pragma once

#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"

class b2World;

namespace engine {

/// Steps the bodies, shows them between their steps, and tells the colliders' listeners of contacts and clicks.
class PhysicsWorld final : public Object {
 public:
  static constexpr Vec2 kDefaultGravity{0, -9.81f};

  PhysicsWorld();
  ~PhysicsWorld() override;

  /// When false the bodies are under script control: they stand still unless their objects are moved, and nothing
  /// reports a contact. The 0.02 s tick goes on.
  bool isSimulating() const { return mIsSimulating; }
  void setSimulating(bool simulating) { mIsSimulating = simulating; }
  void setGravity(Vec2 gravity);

  /// Of the colliders over a world point whose objects listen for clicks, the one whose object is nearest.
  Collider* ClickableAt(Vec2 worldPoint) const;

 private:
  friend class Body;
  class ContactLog;

  void Step();
  void ShowBodies();
  void WatchPointer();

  std::unique_ptr<ContactLog> contacts;
  std::unique_ptr<b2World> world;
  std::vector<Body*> bodies;  // the enabled ones
  Ref<Collider> pressed;
  bool mIsSimulating = true;
  bool hasSceneryChanged = false;
};

inline PhysicsWorld& Physics() { return Single<PhysicsWorld>(); }

/// Sets the world's gravity for as long as it is enabled.
class Gravity final : public Component {
 public:
  static void Describe(Fields<Gravity>& fields);

 private:
  void OnEnable() override { Physics().setGravity(value); }
  void OnDisable() override { Physics().setGravity(PhysicsWorld::kDefaultGravity); }

  Vec2 value = PhysicsWorld::kDefaultGravity;
};

}  // namespace engine
