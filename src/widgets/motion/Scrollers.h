#pragma once

#include "engine/scene/Behaviour.h"

enum class E_MoveType { RepeatWithScreenWidth };

/// Drifts its object to the right across the main camera's view of a 9 : 16 screen, again and again.
class UIAmnMove final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UIAmnMove>& fields);

  void Act();
  void Act_RepeatWithScreenWidth();

  E_MoveType moveType = E_MoveType::RepeatWithScreenWidth;
  /// How far beyond the edge it goes, in world units.
  float widthSelf = 1;
  float moveSpeed = 0.1f;
  bool isRunOnLoad = true;

 private:
  void OnStart() override;
  void OnUpdate() override;

  bool isAct = false;
  float borderV = 0;
};

/// Drifts its object's sprite off one side of the screen and brings it back on the other.
class MoveRepeat final : public engine::Behaviour {
 public:
  enum class E_MoveRepeatType { L2R, R2L };

  static void Describe(engine::Fields<MoveRepeat>& fields);

  /// World units a second.
  engine::Vec3 speed{0};
  E_MoveRepeatType repeatType = E_MoveRepeatType::L2R;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  // Halves, in world units.
  engine::Vec2 spSize{0};
  engine::Vec2 screenSize{0};
};
