#pragma once

#include "foundation/time/Timer.h"

namespace DaxUtils {

/// Tells taps from holds for one button, which its owner reports each frame. A press becomes a hold after
/// `delayDuration`, and counts as one for `extendDuration` after its release.
class InputState {
 public:
  InputState(float delayTime, float extendTime) : delayDuration(delayTime), extendDuration(extendTime) {}

  void Tick(bool input, float dt = Timer::kFrameTime);

  bool IsHolding() const { return (IsPressing && !IsDelaying) || IsExtending; }
  /// Negative while the press is still a tap.
  float HoldingTime() const { return delayTimer.ElapseTime - delayTimer.duration; }
  bool OnTap() const { return OnReleased && IsDelaying; }
  bool OnHoldReleased() const { return OnReleased && !IsDelaying; }

  float delayDuration;
  float extendDuration;
  /// These two hold for one tick.
  bool OnPressed = false;
  bool OnReleased = false;
  bool IsPressing = false;
  bool IsDelaying = false;
  bool IsExtending = false;

 private:
  Timer delayTimer;
  Timer extendTimer;
};

}  // namespace DaxUtils
