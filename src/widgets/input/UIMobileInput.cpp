/*
 * Copies the joystick and button into one shared reading each frame, which the static getters
 * serve to callers.
 */
#include "widgets/input/UIMobileInput.h"

using namespace engine;

void UIMobileInput::Describe(Fields<UIMobileInput>& fields) {
  fields.Add("joystick", &UIMobileInput::joystick).Add("accelButton", &UIMobileInput::accelButton);
}

bool UIMobileInput::IsMobile() {
#ifdef __ANDROID__
  return true;
#else
  return false;
#endif
}

void UIMobileInput::OnUpdate() {
  if (joystick) {
    reading().isMoving = joystick->isDragging();
    if (IsMoving()) reading().moveDirection = joystick->value();
  }
  reading().isAccelerate = accelButton && accelButton->isHeld();
}

// Clears input that would otherwise stay held, but carries over the callers' auto-lock choice.
void UIMobileInput::OnDisable() { reading() = {.autoLockInRange = autoLockInRange()}; }
