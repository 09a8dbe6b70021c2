/*
 * Counts updates and, once more than f_UpdateInterval seconds have passed, stores their average
 * rate in the shared Reading that f_Fps returns. OnCreate marks the start of the first interval.
 */
#include "foundation/time/FPSWatcher.h"

#include "engine/host/Platform.h"

using namespace engine;

namespace {

struct Reading {
  float fps = 0;
};

}  // namespace

void FPSWatcher::Describe(Fields<FPSWatcher>& fields) {
  fields.Add("f_UpdateInterval", &FPSWatcher::f_UpdateInterval, "seconds")
      .Add("SetTargetFrameRate", &FPSWatcher::SetTargetFrameRate)
      .Add("targetFrameRate", &FPSWatcher::targetFrameRate);
}

float FPSWatcher::f_Fps() { return Single<Reading>().fps; }

void FPSWatcher::OnCreate() {
  f_LastInterval = Time().realNow();
  if (SetTargetFrameRate) Single<Platform>().targetFrameRate = targetFrameRate;
}

void FPSWatcher::OnUpdate() {
  ++i_Frames;
  const double elapsed = Time().realNow() - f_LastInterval;
  if (elapsed <= f_UpdateInterval) return;
  // Divides by the time that really passed, not by the nominal interval, so an overshoot does not
  // skew the rate: 30 frames in 0.6 s give 50.
  Single<Reading>().fps = static_cast<float>(i_Frames / elapsed);
  i_Frames = 0;
  f_LastInterval = Time().realNow();
}
