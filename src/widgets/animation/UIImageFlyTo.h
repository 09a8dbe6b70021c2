#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/TweenHandle.h"

class BhvEasyPool;

/// Sends a burst of small images, from the BhvEasyPool on its object, flying to a target. Positions are in the world.
class UIImageFlyTo final : public engine::Behaviour {
 public:
  /// How the images spring out first: not at all, in a full circle, or bouncing in a quarter of one.
  enum class SpawnType { Liner, Explode, Drop };
  enum class MoveType { Liner, JumpTo };
  /// Told of each image as it is taken: the image, its index, and how many the burst has.
  using EmitCallback = engine::Callback<engine::SceneObject&, int, int>;

  static void Describe(engine::Fields<UIImageFlyTo>& fields);

  /// From its own object to `targetObject`. A count of 0 means `emitCount`, and 0 seconds mean `duration`.
  void Emit(int count, float seconds);
  /// From where the last burst started.
  void Emit(engine::Vec3 endPos, int count, float seconds);
  /// Also keeps the count, the time and the callback as its settings.
  void Emit(engine::Vec3 startPos, engine::Vec3 endPos, int count, float seconds, EmitCallback callback);

  engine::Ref<engine::SceneObject> targetObject;
  int emitCount = 10;
  float emitTime = 0.05f;  ///< between two images
  float duration = 1;      ///< of the flight
  float moveDelayTime = 0.3f;
  float radiusMin = 80;
  float radiusMax = 100;
  bool burstMode = true;
  EmitCallback onParticleEmit;
  SpawnType spawnType = SpawnType::Liner;
  MoveType moveType = MoveType::JumpTo;

 private:
  struct Flight {
    engine::Ref<engine::SceneObject> image;
    engine::Vec3 scale;
    float share;  // of the burst that went before it
    float seconds;
  };

  void OnCreate() override;

  engine::Routine EmitInTurn(int count, float seconds);
  void Launch(const Flight& flight);
  void SpringOut(const Flight& flight, engine::TweenSequence sequence) const;
  void Land(const Flight& flight);

  engine::Ref<BhvEasyPool> bhvEasyPool;
  engine::Vec3 startPosition{0};
  engine::Vec3 targetPosition{0};
};
