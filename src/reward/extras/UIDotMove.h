#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

/// One of the running lights.
class UIDot final : public engine::Component {
 public:
  enum class E_UIDotDir { Left, Down, Right, Up };

  /// The way it is going.
  E_UIDotDir type = E_UIDotDir::Down;
};

/// Races its children, the running lights, along the edges of a box: up to speed, and down again to a halt.
class UIDotMove final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UIDotMove>& fields);

  void Run(float runTime);
  /// Puts the lights back where they came up.
  void ResetPos();
  bool isRunning() const { return mIsRun; }

 private:
  struct Light {
    engine::Ref<UIDot> dot;
    engine::Vec3 start;
  };

  static constexpr float kSlowSpeed = 200;

  void OnCreate() override;
  void OnUpdate() override;
  void SeqSpeed();
  bool IsAtStandPos() const;
  void UpdateDotPos(UIDot& dot, float distance) const;

  bool isClockWise = true;
  /// Whether they crawl on to the next multiple of their spacing, or just run out of speed.
  bool isRunToStandPos = true;
  engine::Vec2 boxSize{890, 890};

  std::vector<Light> lights;
  /// From one light to the next, along the edge.
  float mInterval = 0;
  float mRunTime = 0;
  float mRunTimeBase = 0;
  float mSpeed = kSlowSpeed;
  bool mIsRun = false;
};
