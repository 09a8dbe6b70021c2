/*
 * Runs a chain of coroutines that await each other as one routine. Poll asks the innermost one's
 * wait at its point of the frame, and Advance resumes the chain until something in it waits again.
 * A RoutineHandle looks its run up on each call, so it may outlast the run.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineRun.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

RoutineRun* RunOf(Handle run) { return static_cast<RoutineRun*>(run.Find()); }

}  // namespace

Seconds::Seconds(float seconds) : due(Time().now() + seconds - Clock::kTolerance) {}
// Phrased as a negation so that a NaN due time counts as over instead of waiting for ever.
bool Seconds::IsOver() { return !(Time().now() < due); }

RealSeconds::RealSeconds(float seconds) : due(Time().realNow() + seconds - Clock::kTolerance) {}
bool RealSeconds::IsOver() { return !(Time().realNow() < due); }

bool RoutineHandle::isRunning() const { return RunOf(run) && !RunOf(run)->HasEnded(); }

void RoutineHandle::Stop() {
  if (RoutineRun* running = RunOf(run)) running->Stop();
}

void RoutineHandle::Pause() {
  if (RoutineRun* running = RunOf(run)) running->isPaused = true;
}

void RoutineHandle::Resume() {
  if (RoutineRun* running = RunOf(run)) running->isPaused = false;
}

bool RoutineRun::HasEnded() const {
  if (!isAlive() || IsHostGone()) return true;
  // One object gone anywhere along the chain ends the whole run; an empty self ties a routine to
  // no object.
  for (const Routine* link = &routine; link; link = link->frame.promise().inner) {
    const Handle self = link->frame.promise().self;
    if (self != Handle{} && !self.Find()) return true;
  }
  return false;
}

/// The routine to resume: the deepest one that has not finished.
Routine::Frame RoutineRun::Innermost() const {
  // A finished inner routine is passed over, so that its awaiter resumes and receives its
  // exception, if any.
  Routine::Frame frame = routine.frame;
  while (frame.promise().inner && !frame.promise().inner->frame.done()) frame = frame.promise().inner->frame;
  return frame;
}

void RoutineRun::Advance() {
  isExecuting = true;
  // Entering or leaving an awaited routine takes no time, so go on until one of them waits.
  for (bool isWaiting = false; !isWaiting && !routine.frame.done() && !HasEnded();) {
    const Routine::Frame frame = Innermost();
    // Both are cleared so that after the resume they show only what it newly suspended on: a wait
    // ends the loop, an inner routine is entered at once.
    frame.promise().inner = nullptr;
    frame.promise().wait = nullptr;
    frame.resume();
    isWaiting = frame.promise().wait != nullptr;
  }
  isExecuting = false;
  suspendedInFrame = Time().frame();
  if (!routine.frame.done()) return;
  // Comes first because await_resume rethrows an exception that escaped the outermost routine.
  Stop();
  routine.await_resume();
}

void RoutineRun::Poll(Wait::Point point) {
  if (isPaused || isExecuting || HasEnded()) return;
  // Advance must have run before, as resuming the routine is what sets this wait.
  Wait& wait = *Innermost().promise().wait;
  if (wait.point != point || (point == Wait::Point::Frame && suspendedInFrame == Time().frame())) return;
  if (wait.IsOver()) Advance();
}

}  // namespace engine
