#pragma once

#include "engine/scene/Behaviour.h"

/// Notices the device being shaken sideways.
class InputPhoneVibrate final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<InputPhoneVibrate>& fields);

  /// The rise of the accelerometer's x between two frames, in g, that a shake exceeds.
  float distance = 1;
  engine::Event<> OnPhoneVibrate;

 private:
  void OnUpdate() override;

  float old_x = 0;
};
