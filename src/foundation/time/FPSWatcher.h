#pragma once

#include "engine/scene/Behaviour.h"

/// Measures the frame rate, and can ask for one.
class FPSWatcher final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<FPSWatcher>& fields);

  /// Frames a second over the latest whole interval; 0 before the first.
  static float f_Fps();

 private:
  void OnCreate() override;
  void OnUpdate() override;

  float f_UpdateInterval = 0.5f;
  double f_LastInterval = 0;
  int i_Frames = 0;
  bool SetTargetFrameRate = false;
  int targetFrameRate = 60;
};
