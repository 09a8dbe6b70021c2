#pragma once

#include <cstdint>
#include <optional>

namespace engine {

/// The only source of time and date. Game time follows the time scale; real time does not.
class Clock {
 public:
  static constexpr float kPhysicsStep = 0.02f;
  /// The most game time that one frame catches up on after a stall.
  static constexpr float kLongestFrame = 0.1f;
  /// Taken off a due time, so that six frames of 1/60 s make 0.1 s whatever the rounding says.
  static constexpr double kTolerance = 1e-5;

  /// With a start (milliseconds since 1970 UTC) the date moves only with the frames; without, it is the system's.
  explicit Clock(std::optional<std::int64_t> startUtcMillis) : startUtcMillis(startUtcMillis) {}

  /// Seconds of game time since start-up.
  double now() const { return mNow; }
  /// Seconds of game time that this frame covers.
  float delta() const { return mDelta; }
  double realNow() const { return mRealNow; }
  float realDelta() const { return mRealDelta; }
  std::int64_t frame() const { return mFrame; }
  /// How far the frame is from the last physics step to the next, 0 to 1.
  float physicsBlend() const { return static_cast<float>(unstepped / kPhysicsStep); }

  float scale() const { return mScale; }
  void setScale(float scale) { mScale = scale > 0 ? scale : 0; }

  /// Milliseconds since 1970-01-01 UTC.
  std::int64_t utcMillis() const;
  /// Milliseconds since 1970-01-01 on the local wall clock.
  std::int64_t localMillis() const { return ToLocal(utcMillis()); }
  static std::int64_t ToLocal(std::int64_t utcMillis);

  /// Moves the date on with no frame passing, as a night with the game asleep does.
  void SkipDate(std::int64_t millis) { skippedMillis += millis; }

 private:
  friend class Runtime;
  void BeginFrame(double seconds);
  bool TakePhysicsStep();

  std::optional<std::int64_t> startUtcMillis;
  std::int64_t skippedMillis = 0;
  double mNow = 0;
  double mRealNow = 0;
  double unstepped = 0;
  float mDelta = 0;
  float mRealDelta = 0;
  float mScale = 1;
  std::int64_t mFrame = 0;
};

}  // namespace engine
