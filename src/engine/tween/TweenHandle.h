#pragma once

#include "engine/core/Callback.h"
#include "engine/tween/Ease.h"

namespace engine {

/// How a repeated tween goes on from its end: from the start again, or backwards.
enum class Loop { Restart, BackAndForth };

/// A count of loops without end.
inline constexpr int kForever = -1;

class Tween;

namespace tween {
/// Ends, without completing them, the tweens whose id or target is this object, all but `spared`.
void KillAllOf(const Object& object, const Tween& spared);
}  // namespace tween

/// Controls a tween. It is cheap to copy and need not be kept; every operation does nothing once the tween has ended.
/// Settings are made before the tween's first frame, and before it is put into a sequence.
class Tween {
 public:
  Tween() = default;
  explicit Tween(Handle node) : node(node) {}

  Tween Ease(engine::Ease ease) const;
  /// Waits first. The start value is read after the wait.
  Tween Delay(float seconds) const;
  /// Plays `count` times in all; a way back counts as one. Inside a sequence kForever plays once.
  Tween Loops(int count, Loop kind = Loop::Restart) const;
  /// What `tween::Kill` and `tween::IsRunning` know it by, in place of its target.
  Tween Id(const Object& id) const;
  /// After each change of the value.
  Tween OnUpdate(Callback<> callback) const;
  /// At its natural end, when it no longer counts as running; never when it is killed.
  Tween OnComplete(Callback<> callback) const;

  bool isRunning() const;
  /// Ends it where it stands. The steps of a sequence end only with the sequence.
  void Kill() const;

 private:
  friend class TweenSequence;
  friend void tween::KillAllOf(const Object& object, const Tween& spared);

  Handle node;
};

/// Tweens and callbacks on one time line. It takes over the tweens that it is given.
class TweenSequence : public Tween {
 public:
  using Tween::Tween;

  /// After everything so far.
  TweenSequence Append(Tween step) const;
  /// Together with the step appended last.
  TweenSequence Join(Tween step) const;
  TweenSequence Insert(float time, Tween step) const;
  /// Before everything so far, which moves back.
  TweenSequence Prepend(Tween step) const;

  TweenSequence AppendInterval(float seconds) const;
  TweenSequence PrependInterval(float seconds) const;
  /// Runs each time the sequence passes that point forwards.
  TweenSequence AppendCallback(Callback<> callback) const;
  TweenSequence InsertCallback(float time, Callback<> callback) const;
};

}  // namespace engine
