/*
 * Runs the tweens. Once a frame Tweener::Step advances its nodes, which turn elapsed time into a
 * loop and a progress, ease that and show it. A sequence is itself a node: its Show converts the
 * share into a time and seeks its steps, which do not advance by themselves. Ended nodes stay in
 * the list until the close of Step, so that callbacks may start, kill or release tweens while it
 * runs.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <ranges>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

/// Seconds by which a sum of frame times may fall short of a moment and still have reached it.
constexpr double kSlack = 1e-4;

}  // namespace

void TweenNode::Advance(float seconds) {
  if (!isLive()) return End();
  elapsed += seconds;
  if (elapsed >= delay - kSlack) Seek(std::max(elapsed - delay, 0.0));
}

void TweenNode::Seek(double time) {
  const bool isAtEnd = loops != kForever && time >= duration * static_cast<float>(loops) - kSlack;
  // A sequence goes on seeking steps that are over; this keeps them from completing again until
  // Reset.
  if (isAtEnd && isDone) return;
  if (!isLive()) return End();
  isUnderWay = true;
  isDone = isAtEnd;

  const double loopsPlayed = duration > 0 ? time / duration : 0;
  const int wantedLoop = isAtEnd ? loops - 1 : static_cast<int>(loopsPlayed);
  // A long frame may skip loops. With a duration of 1, a jump from 0 to 2.5 shows the ends of
  // loops 0 and 1 before loop 2 at 0.5, so that a sequence still runs the steps in between.
  for (; loop < wantedLoop; ++loop) {
    ShowLoop(1);
    if (!isLive()) return;
    if (loopKind == Loop::Restart) Rewind();
  }
  loop = wantedLoop;
  ShowLoop(isAtEnd ? 1 : static_cast<float>(loopsPlayed - loop));

  if (isLive()) Guarded(onUpdate);
  if (!isAtEnd || !isLive()) return;
  // Ended before the callback, which thus finds the tween no longer running. A step stays alive,
  // as its sequence may loop and play it again.
  if (!isStep) End();
  Guarded(onComplete);
}

void TweenNode::ShowLoop(float progress) {
  const bool isWayBack = loopKind == Loop::BackAndForth && loop % 2 == 1;
  Show(Eased(ease, isWayBack ? 1 - progress : progress));
}

void TweenNode::Reset() {
  // A step that was not reached has changed nothing, and rewinding it would write a value for no
  // reason.
  if (!isUnderWay) return;
  isUnderWay = isDone = false;
  loop = 0;
  if (isLive()) Rewind();
}

void ValueNode::Show(float share) {
  // Cleared before it is called, so the start value is read once and later loops begin from that
  // same value.
  if (begin) show = std::exchange(begin, nullptr)();
  if (show) show(share);
}

void ValueNode::Rewind() {
  if (show) show(0);
}

void SequenceNode::Insert(float time, std::unique_ptr<TweenNode> node) {
  if (!node) return;
  node->isStep = true;
  if (node->loops == kForever) node->loops = 1;
  // Seek ignores the delay, so it goes into the start: inserted at 1 with a delay of 0.5 and a
  // length of 2, a step runs from 1.5 to 3.5.
  const float start = std::max(time, 0.0f) + node->delay;
  duration = std::max(duration, start + node->duration * static_cast<float>(node->loops));
  // Steps are kept sorted by start, which Show relies on; those with equal starts keep the order
  // of insertion.
  steps.insert(std::ranges::upper_bound(steps, start, {}, &Step::start), {start, std::move(node)});
}

void SequenceNode::Postpone(float seconds) {
  for (Step& step : steps) step.start += seconds;
  duration += seconds;
  lastAppendTime += seconds;
}

void SequenceNode::End() {
  for (Step& step : steps) step.node->End();
  TweenNode::End();
}

void SequenceNode::Show(float share) {
  // An ease may overshoot, but the time line has nothing outside its ends.
  const double time = Clamp01(share) * duration;
  std::size_t started = steps.size();
  // Latest first, so that of two steps on one value the earlier has the last word.
  for (; started > 0 && steps[started - 1].start > time + kSlack; --started) steps[started - 1].node->Reset();
  for (std::size_t i = 0; i < started && isLive(); ++i) {
    TweenNode& node = *steps[i].node;
    // At the end each step gets the whole duration, which is no less than its own length, so
    // rounding cannot leave it unfinished.
    node.Seek(share >= 1 ? duration : std::max(time - steps[i].start, 0.0));
    // A step ends itself when its target is gone, and that ends the whole sequence.
    if (!node.isAlive()) End();
  }
}

void SequenceNode::Rewind() {
  for (Step& step : steps | std::views::reverse) step.node->Reset();
}

Tweener::Tweener() { Runtime::Current().Join(Phase::Tweens, {this, &Tweener::Step}); }

Handle Tweener::Start(std::unique_ptr<TweenNode> node) { return nodes.emplace_back(std::move(node))->handle(); }

std::unique_ptr<TweenNode> Tweener::Release(Handle node) {
  for (auto& known : nodes | std::views::reverse) {
    // Leaves an empty slot in place of erasing, since Step may be walking the list; the other
    // loops skip it and Step removes it.
    if (known && known->handle() == node && known->isAlive()) return std::move(known);
  }
  return nullptr;
}

void Tweener::Kill(Handle id) {
  for (const auto& node : nodes) {
    if (node && node->id == id) node->End();
  }
}

void Tweener::KillAllOf(Handle object, Handle spared) {
  for (const auto& node : nodes) {
    if (node && (node->id == object || node->target == object) && node->handle() != spared) node->End();
  }
}

void Tweener::KillAll() {
  for (const auto& node : nodes) {
    if (node) node->End();
  }
}

bool Tweener::IsRunning(Handle id) const {
  return std::ranges::any_of(nodes, [id](const auto& node) { return node && node->id == id && node->isLive(); });
}

void Tweener::Step() {
  const float seconds = Time().delta();
  // A tween that a callback starts has its first frame next time.
  for (std::size_t i = 0, count = nodes.size(); i < count; ++i) {
    TweenNode* node = nodes[i].get();
    if (!node) continue;
    try {
      node->Advance(seconds);
    } catch (const std::exception& error) {
      LogFault(error.what());
      node->End();  // or it would fail again in every frame
    }
  }
  std::erase_if(nodes, [](const auto& node) { return !node || !node->isAlive(); });
}

}  // namespace engine
