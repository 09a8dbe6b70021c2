/*
 * BeginFrame advances real and game time and adds to a store of unstepped game time, which
 * TakePhysicsStep then empties one fixed step at a time.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

std::int64_t Clock::utcMillis() const {
  if (startUtcMillis) return *startUtcMillis + std::llround(mRealNow * 1000) + skippedMillis;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() + skippedMillis;
}

std::int64_t Clock::ToLocal(std::int64_t utcMillis) {
  const std::time_t seconds = utcMillis / 1000;
  std::tm local{};
  return localtime_r(&seconds, &local) ? utcMillis + local.tm_gmtoff * 1000 : utcMillis;
}

void Clock::BeginFrame(double seconds) {
  // The cap comes before the scale: a 0.5 s stall at scale 2 gives 0.2 s of game time, while real
  // time gains the full 0.5 s.
  const double gameSeconds = std::min<double>(seconds, kLongestFrame) * mScale;
  ++mFrame;
  mRealDelta = static_cast<float>(seconds);
  mRealNow += seconds;
  mDelta = static_cast<float>(gameSeconds);
  mNow += gameSeconds;
  unstepped += gameSeconds;
}

bool Clock::TakePhysicsStep() {
  // With 0.05 s in store, two calls succeed and about 0.01 s stays for the next frame.
  if (unstepped < kPhysicsStep) return false;
  unstepped -= kPhysicsStep;
  return true;
}

}  // namespace engine
