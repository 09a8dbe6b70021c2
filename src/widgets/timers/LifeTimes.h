#pragma once

#include "engine/scene/Behaviour.h"

/// Counts a life down, and starts the next as it ends. A subclass says what the end is.
class LifeCountdown : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<LifeCountdown>& fields);

  /// Seconds: what is left, and a whole life.
  float lifeTime = 1;
  float lifeTimeMax = 1;

 private:
  virtual bool isEndless() const { return false; }
  virtual void EndLife() = 0;

  void OnStart() override { lifeTime = lifeTimeMax; }
  void OnUpdate() override;
};

/// Destroys or hides its object after a while. A hidden one lives again when it is shown.
class BhvLifeTime final : public LifeCountdown {
 public:
  enum class DestoryMode { Destory, Hide };

  static void Describe(engine::Fields<BhvLifeTime>& fields);

  void ResetLifeTime() { lifeTime = lifeTimeMax; }

  engine::Event<> onLifeTimeEnd;
  DestoryMode destoryMode = DestoryMode::Destory;

 private:
  void EndLife() override;
};

/// Returns its object to the nearest pool above it after a while, or destroys it when there is none. A `lifeTimeMax`
/// of 0 means never.
class BhvEasyRecycle final : public LifeCountdown {
 public:
  static constexpr float kSameLife = -1;

  static void Describe(engine::Fields<BhvEasyRecycle>& fields);

  /// Starts over, with a life of so many seconds from now on.
  void ResetLifeTime(float timer = kSameLife);

 private:
  bool isEndless() const override { return lifeTimeMax == 0; }
  void EndLife() override;
};
