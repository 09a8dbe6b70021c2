#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

/// What a Tween handle stands for: something that can be shown at any of its times, in either direction.
class TweenNode : public Object {
 public:
  TweenNode(Handle target, float duration) : target(target), id(target), duration(std::max(duration, 0.0f)) {}

  /// Neither ended nor left without a target.
  bool isLive() const { return isAlive() && target.Find(); }
  /// Moves a tween on that is in no sequence.
  void Advance(float seconds);
  /// Shows it `time` seconds after its delay, by way of the loops in between.
  void Seek(double time);
  /// Shows the state it started from, if it has, so that it can play again.
  void Reset();
  /// From now on its handle does nothing.
  virtual void End() { Retire(); }

  const Handle target;
  Handle id;
  float duration;  // of one loop
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  Loop loopKind = Loop::Restart;
  Callback<> onUpdate;
  Callback<> onComplete;
  bool isStep = false;

 private:
  virtual void Show(float share) = 0;
  virtual void Rewind() = 0;
  void ShowLoop(float progress);

  double elapsed = 0;
  int loop = 0;
  bool isUnderWay = false;
  bool isDone = false;
};

/// Changes one value; without `begin` it only takes time.
class ValueNode final : public TweenNode {
 public:
  ValueNode(Handle target, float duration, std::function<tween::Show()> begin = {})
      : TweenNode(target, duration), begin(std::move(begin)) {}

 private:
  void Show(float share) override;
  void Rewind() override;

  std::function<tween::Show()> begin;
  tween::Show show;
};

class SequenceNode final : public TweenNode {
 public:
  explicit SequenceNode(Handle owner) : TweenNode(owner, 0) { ease = Ease::Linear; }

  /// Null is passed over.
  void Insert(float time, std::unique_ptr<TweenNode> node);
  /// Moves every step back in time.
  void Postpone(float seconds);
  void End() override;

  /// Where a joined step goes.
  float lastAppendTime = 0;

 private:
  struct Step {
    float start;
    std::unique_ptr<TweenNode> node;
  };

  void Show(float share) override;
  void Rewind() override;

  std::vector<Step> steps;  // by start
};

/// Owns the tweens that are in no sequence, and moves them on once a frame, oldest first.
class Tweener final : public Object {
 public:
  Tweener();

  Handle Start(std::unique_ptr<TweenNode> node);
  /// Gives a tween up to a sequence; null when it has ended or is in one already.
  std::unique_ptr<TweenNode> Release(Handle node);

  void Kill(Handle id);
  /// Those whose id or target is `object`, but `spared`.
  void KillAllOf(Handle object, Handle spared);
  void KillAll();
  bool IsRunning(Handle id) const;

 private:
  void Step();

  /// Only Step removes entries, because a callback may start, release and kill tweens meanwhile.
  std::vector<std::unique_ptr<TweenNode>> nodes;
};

}  // namespace engine
