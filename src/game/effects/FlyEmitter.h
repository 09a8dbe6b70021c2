#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/TweenHandle.h"
#include "foundation/pools/CopyStack.h"

namespace engine {
struct Sprite;
}

/// Sends copies of a small picture to a target: each springs out round the start, flies, and shrinks away.
class FlyEmitter : public engine::Behaviour {
 public:
  /// How an item leaves the start: not at all, onto a full circle, or bouncing onto a quarter of one.
  enum class SpawnType { Liner, Explode, Drop };
  /// How it flies: straight, in an arc, or, in the world, on a curve across the middle of the view.
  enum class MoveType { Liner, JumpTo, JumpToByPath };
  /// The item, its index in the burst, and the burst's count.
  using EmitCallback = engine::Callback<engine::SceneObject&, int, int>;

  static void Describe(engine::Fields<FlyEmitter>& fields);

  // A count or time of 0 stands for the emitter's own. An emitter that is switched off emits nothing.

  /// Also keeps the count and the time as the emitter's own, 0 included.
  void Emit(engine::Vec3 startPos, engine::Vec3 endPos, int count, float seconds, EmitCallback callback = {});
  /// From the start of the last burst.
  void Emit(engine::Vec3 endPos, int count, float seconds);
  /// From the emitter itself to `targetObject`.
  void Emit(int count, float seconds);

  /// Shows this sprite on the template and on every copy made of it.
  void SetPicture(const engine::Sprite* sprite);

  engine::SceneObject& Get();
  /// Keeps the item for reuse; without `isPool` it destroys the whole emitter.
  void Put(engine::SceneObject* item);

  engine::Ref<engine::SceneObject> cloneObject;  ///< the item template; the first child when not set
  bool isPool = false;
  int initCacheSize = 5;
  engine::Vec3 startPosition{0};
  engine::Vec3 targetPosition{0};
  engine::Ref<engine::SceneObject> targetObject;
  int emitCount = 10;
  float emitTime = 0.05f;      ///< between two items
  float duration = 1;          ///< of the flight
  float moveDelayTime = 0.3f;  ///< between springing out and flying
  float radiusMin = 80;
  float radiusMax = 100;
  bool burstMode = true;
  SpawnType spawnType = SpawnType::Liner;
  MoveType moveType = MoveType::JumpTo;

  EmitCallback onParticleEmit;
  /// For each item that has arrived.
  engine::Callback<engine::SceneObject&> onActEnd;
  /// When the last item has arrived: the moment to hand the emitter back to its pool.
  engine::Callback<> onFinished;

 protected:
  void OnCreate() override;

 private:
  /// The scale factor of the canvas that the items are sized for.
  virtual float CanvasScale() const = 0;
  /// Whether a template set on the emitter is hidden too; the first child, when taken for one, always is.
  virtual bool HidesGivenTemplate() const { return true; }
  /// The height of one item's arc; in pixels, to either side, unless overridden.
  virtual float DrawJumpHeight() const;

  engine::SceneObject& MakeCopy();
  engine::Routine FlyToDelay(int count, float seconds);
  void Launch(engine::SceneObject& item, engine::Vec3 ownScale, float shareOfBurst, float seconds);
  engine::Vec3 SpringOut(engine::TweenSequence sequence, engine::SceneObject& item, engine::Vec3 ownScale,
                         float shareOfBurst) const;
  engine::Tween Flight(engine::SceneObject& item, engine::Vec3 from, float seconds) const;
  void Land(engine::SceneObject& item, engine::Vec3 ownScale);

  CopyStack stack;
  engine::Vec3 originScale{1};
  int itemsToLand = 0;
};
