/*
 * Turns a button state reported once a tick into press and release edges and two timer flags.
 */
#include "foundation/time/InputState.h"

namespace DaxUtils {

void InputState::Tick(bool input, float dt) {
  // Both timers advance before either can start, so a new run begins at zero without this tick's
  // time.
  delayTimer.Tick(dt);
  extendTimer.Tick(dt);
  OnPressed = input && !IsPressing;
  OnReleased = !input && IsPressing;
  IsPressing = input;
  if (OnPressed) delayTimer.StartTimer(delayDuration);
  if (OnReleased) extendTimer.StartTimer(extendDuration);
  IsDelaying = delayTimer.IsRunning();
  IsExtending = extendTimer.IsRunning();
}

}  // namespace DaxUtils
