/*
 * Implements the handles through which callers set up tweens and arrange them in sequences. Every
 * operation looks its node up again, so a handle may outlive its tween, and a lookup that finds
 * nothing turns the call into a no-op. Sequence operations take a step away from the Tweener and
 * give it to the SequenceNode, which plays it from then on.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Runtime.h"
#include "engine/tween/TweenNode.h"

namespace engine {
namespace {

TweenNode* NodeOf(Handle handle) { return static_cast<TweenNode*>(handle.Find()); }
// Null also for a node that is not a sequence, since any handle can be wrapped in a TweenSequence.
SequenceNode* SequenceOf(Handle handle) { return dynamic_cast<SequenceNode*>(handle.Find()); }

template <class T>
void Set(Handle handle, T TweenNode::*setting, T value) {
  if (TweenNode* node = NodeOf(handle)) node->*setting = std::move(value);
}

std::unique_ptr<TweenNode> CallbackStep(const SequenceNode& sequence, Callback<> callback) {
  // A step of no length is complete the first time the sequence reaches it, which runs the
  // callback.
  auto step = std::make_unique<ValueNode>(sequence.target, 0);
  step->onComplete = std::move(callback);
  return step;
}

}  // namespace

Tween Tween::Ease(engine::Ease ease) const {
  Set(node, &TweenNode::ease, ease);
  return *this;
}

Tween Tween::Delay(float seconds) const {
  Set(node, &TweenNode::delay, std::max(seconds, 0.0f));
  return *this;
}

Tween Tween::Loops(int count, Loop kind) const {
  // Any negative count means forever, and 0 plays once.
  Set(node, &TweenNode::loops, count < 0 ? kForever : std::max(count, 1));
  Set(node, &TweenNode::loopKind, kind);
  return *this;
}

Tween Tween::Id(const Object& id) const {
  Set(node, &TweenNode::id, id.handle());
  return *this;
}

Tween Tween::OnUpdate(Callback<> callback) const {
  Set(node, &TweenNode::onUpdate, std::move(callback));
  return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
  Set(node, &TweenNode::onComplete, std::move(callback));
  return *this;
}

bool Tween::isRunning() const {
  const TweenNode* running = NodeOf(node);
  return running && running->isLive();
}

void Tween::Kill() const {
  // A step is left alone, because its sequence ends as soon as it finds one of its steps ended.
  if (TweenNode* running = NodeOf(node); running && !running->isStep) running->End();
}

TweenSequence TweenSequence::Append(Tween step) const {
  // Must come before Join, which starts the step at this time. After a first step of 1 second, a
  // second one starts at 1, and so does whatever is joined to it.
  if (SequenceNode* sequence = SequenceOf(node)) sequence->lastAppendTime = sequence->duration;
  return Join(step);
}

TweenSequence TweenSequence::Join(Tween step) const {
  const SequenceNode* sequence = SequenceOf(node);
  return Insert(sequence ? sequence->lastAppendTime : 0, step);
}

TweenSequence TweenSequence::Insert(float time, Tween step) const {
  // Released even if the sequence has ended; the step is then destroyed here and does not play on
  // its own.
  std::unique_ptr<TweenNode> taken = Single<Tweener>().Release(step.node);
  if (SequenceNode* sequence = SequenceOf(node)) sequence->Insert(time, std::move(taken));
  return *this;
}

TweenSequence TweenSequence::Prepend(Tween step) const {
  if (const TweenNode* first = NodeOf(step.node)) {
    // Makes room before the step goes in at 0, or the step would be postponed too. A delay of 0.5
    // and two loops of 1 second take 2.5; an endless step counts as one loop.
    PrependInterval(first->delay + first->duration * static_cast<float>(std::max(first->loops, 1)));
  }
  return Insert(0, step);
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
  if (SequenceNode* sequence = SequenceOf(node)) {
    sequence->lastAppendTime = sequence->duration;
    sequence->duration += std::max(seconds, 0.0f);
  }
  return *this;
}

TweenSequence TweenSequence::PrependInterval(float seconds) const {
  if (SequenceNode* sequence = SequenceOf(node)) sequence->Postpone(std::max(seconds, 0.0f));
  return *this;
}

TweenSequence TweenSequence::AppendCallback(Callback<> callback) const {
  const SequenceNode* sequence = SequenceOf(node);
  // Leaves lastAppendTime as it is, so a Join after a callback still goes with the last appended
  // step or interval.
  return InsertCallback(sequence ? sequence->duration : 0, std::move(callback));
}

TweenSequence TweenSequence::InsertCallback(float time, Callback<> callback) const {
  if (SequenceNode* sequence = SequenceOf(node)) sequence->Insert(time, CallbackStep(*sequence, std::move(callback)));
  return *this;
}

}  // namespace engine
