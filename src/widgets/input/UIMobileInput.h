#pragma once

#include "engine/ui/controls/Joystick.h"
#include "foundation/singletons/Singleton.h"

/// Lets any code read an on-screen joystick and action button, without knowing where they are.
class UIMobileInput final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UIMobileInput>& fields);

  /// The one that came up last.
  static engine::Ref<UIMobileInput> Instance() { return DaxUtils::InstanceSlot<UIMobileInput>(); }
  static bool IsMobile();

  static bool IsMoving() { return reading().isMoving; }
  /// Keeps its last value when the joystick is let go.
  static engine::Vec2 MoveDirection() { return reading().moveDirection; }
  static bool IsAccelerate() { return reading().isAccelerate; }
  /// For those who steer by this; it has no effect here.
  static bool& autoLockInRange() { return reading().autoLockInRange; }

 private:
  struct Reading {
    bool isMoving = false;
    engine::Vec2 moveDirection{0};
    bool isAccelerate = false;
    bool autoLockInRange = true;
  };

  static Reading& reading() { return engine::Single<Reading>(); }

  void OnCreate() override { DaxUtils::InstanceSlot<UIMobileInput>() = this; }
  void OnUpdate() override;
  void OnDisable() override;

  engine::Ref<engine::Joystick> joystick;
  engine::Ref<engine::ActionButton> accelButton;
};
