#pragma once

#include "engine/host/Haptics.h"
#include "foundation/singletons/SingletonBehaviour.h"

namespace DaxNative::Vibrations {

/// Haptic feedback, with a switch that is kept among the preferences.
class VibrationController final : public DaxUtils::SingletonBehaviour<VibrationController> {
 public:
  static void Describe(engine::Fields<VibrationController>& fields);

  /// Whether this model of device can give a light tap, which decides how the switch starts.
  static bool IsSupportLightVibrate();

  void Init() {}
  void SetVibrate(bool enable);

  void Haptic(engine::HapticKind kind);
  /// A light tap, if the sound service allows shaking too.
  void Impact();
  void DelayImpact(float delay) { CallLater("Impact", delay); }
  /// After `delay`, a tap at the end of each `interval` that begins within `duration`.
  void ImpactSustain(float interval, float duration, float delay);

  /// Changed through SetVibrate.
  bool canVibrate = true;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  engine::Routine Sustain(float interval, float duration, float delay);
};

}  // namespace DaxNative::Vibrations
