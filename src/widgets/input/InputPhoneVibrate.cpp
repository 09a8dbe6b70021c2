/*
 * Compares the accelerometer's x with the last frame's and raises the event when it has risen by
 * more than `distance`; a fall raises nothing.
 */
#include "widgets/input/InputPhoneVibrate.h"

#include "engine/input/Input.h"

using namespace engine;

void InputPhoneVibrate::Describe(Fields<InputPhoneVibrate>& fields) {
  fields.Add("distance", &InputPhoneVibrate::distance).Add("OnPhoneVibrate", &InputPhoneVibrate::OnPhoneVibrate);
}

void InputPhoneVibrate::OnUpdate() {
  const float new_x = Single<Input>().acceleration.x;
  const float currentDistance = new_x - std::exchange(old_x, new_x);
  if (currentDistance > distance) OnPhoneVibrate.Invoke();
}
