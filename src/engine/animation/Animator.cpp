/*
 * Plays one state at a time. Enter starts it; Step moves the time on, shows the pose, raises
 * events and looks for a transition, which leads back to Enter through Play. Poses, events and
 * behaviours can run code that plays another state or disables the animator, so visit goes up with
 * each entry and each disabling, and work begun under an older value stops. A state asked for
 * while the animator is off waits in pending.
 */
#include "engine/animation/Animator.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Strings.h"
#include "engine/scene/Stepper.h"

namespace engine {

void StateBehaviour::Describe(Fields<StateBehaviour>& fields) { fields.Add("state", &StateBehaviour::state); }

void Animator::Describe(Fields<Animator>& fields) {
  fields.Add("states", &Animator::mStates)
      .Add("speed", &Animator::mSpeed)
      .Add("playOnEnable", &Animator::playOnEnable, "the first state")
      .Method("Play", &Animator::Play)
      .Method("SetTrigger", &Animator::SetTrigger);
}

void Animator::OnEnable() {
  if (!pending && playOnEnable && !mStates.empty()) pending = &mStates.front();
  // Emptied as it is taken, or the next enabling would play this state again instead of the first.
  if (pending) Enter(*std::exchange(pending, nullptr));
}

void Animator::OnDisable() {
  current = nullptr;
  ++visit;
  triggers.clear();
}

void Animator::Play(const std::string& stateName) {
  const auto state = std::ranges::find(mStates, stateName, &AnimationState::name);
  if (state == mStates.end()) return LogFault(Label() + " has no state " + Quoted(stateName));
  if (isActiveAndEnabled()) return Enter(*state);
  // Points into mStates, so that list must not be resized while a state waits or plays.
  pending = &*state;
}

float Animator::normalizedTime() const {
  if (!current) return 0;
  // Goes past 1: a state of 2 seconds stands at 2.5 after 5 seconds.
  return duration > 0 ? static_cast<float>(time / duration) : 1;
}

float Animator::GetFloat(const std::string& name) const {
  const auto parameter = parameters.find(name);
  return parameter == parameters.end() ? 0 : parameter->second;
}

void Animator::Enter(const AnimationState& state) {
  const unsigned thisVisit = ++visit;
  // Emptied before the exit hooks run, so that a Play from within one does not report the same
  // exit twice.
  if (const AnimationState* left = std::exchange(current, nullptr)) Tell(&StateBehaviour::OnStateExit, *left);
  if (visit != thisVisit) return;

  current = &state;
  time = 0;
  duration = state.Duration();
  enteredFrame = Time().frame();
  Single<Stepper<Animator, Phase::Animation>>().Add(*this);
  if (std::exchange(boundState, current) != current) BindTracks();
  ShowPose(true);
  if (visit == thisVisit) Tell(&StateBehaviour::OnStateEnter, state);
}

void Animator::BindTracks() {
  // Builds a new list instead of changing the old one, which a ShowPose further up the call stack
  // may still be walking through.
  auto bound = std::make_shared<std::vector<TrackPlayer>>();
  for (const AnimationTrack& track : current->tracks) {
    // An unset handle means the animator's own object; a set one that leads to no object skips the
    // track.
    SceneObject* target = track.target.handle() == Handle{} ? &object() : track.target.get();
    try {
      if (target) bound->push_back(BindTrack(track, *target));
    } catch (const Error& error) {
      LogFault(fmt::format("{}, state {}, track {}: {}", Label(), current->name, track.property, error.what()));
    }
  }
  players = std::move(bound);
}

void Animator::Step(float seconds) {
  // The first pose is seen for a whole frame, in which game code may still set the speed.
  if (Time().frame() == enteredFrame) return;
  const unsigned thisVisit = visit;
  const double before = std::exchange(time, time + seconds * mSpeed);
  // Tests the time before the step, so that the end pose is still shown: with a duration of 1, the
  // step from 0.9 to 1.1 counts and the next one does not.
  if (time > before && (current->loop || before <= duration)) {
    ShowPose(false);
    if (visit == thisVisit) RaiseEvents(before, time);
  }
  if (visit == thisVisit) Tell(&StateBehaviour::OnStateUpdate, *current);
  if (visit == thisVisit) TakeTransition();
}

void Animator::ShowPose(bool isStart) {
  const unsigned thisVisit = visit;
  // At 2.5 seconds a loop of 1 second shows 0.5, while a state without loop holds its end. The
  // test for a positive duration keeps zero out of fmod, which would give no number.
  const double moment = current->loop && duration > 0 ? std::fmod(time, duration) : std::min<double>(time, duration);
  const auto playing = players;
  for (const TrackPlayer& player : *playing) {
    if (visit == thisVisit) player(static_cast<float>(moment), isStart);
  }
}

void Animator::RaiseEvents(double from, double to) {
  const unsigned thisVisit = visit;
  const AnimationState& state = *current;
  const bool loops = state.loop && duration > 0;
  // From the lap before, whose last moment may be `from` itself.
  const int firstLap = loops ? std::max(static_cast<int>(from / duration) - 1, 0) : 0;
  const int lastLap = loops ? static_cast<int>(to / duration) : 0;
  for (int lap = firstLap; lap <= lastLap; ++lap) {
    for (const AnimationEvent& event : state.events) {
      const double due = static_cast<double>(duration) * lap + event.time;
      // Takes in `from` but not `to`, so an event on the border of two steps is raised once. With
      // a duration of 2, an event at 0.5 is due again at 2.5, and the step from 2.4 to 2.6 raises
      // it in lap 1.
      if (from <= due && due < to && visit == thisVisit) event.call.Invoke();
    }
  }
}

void Animator::TakeTransition() {
  for (const AnimationTransition& transition : current->transitions) {
    if (!IsOpen(transition)) continue;
    // The first open transition wins, so their order is their rank. Its trigger is reset before
    // Play, so that one set again by the hooks of the change is kept.
    ResetTrigger(transition.trigger);
    return Play(transition.to);
  }
}

bool Animator::IsOpen(const AnimationTransition& transition) const {
  // Waits until the time is past the end, by when RaiseEvents has reached an event on the very
  // last moment.
  if (transition.afterEnd && time <= duration) return false;
  if (!transition.trigger.empty() && !triggers.contains(transition.trigger)) return false;
  const float value = GetFloat(transition.parameter);
  // Both limits are exclusive, and a parameter without a value counts as 0, which the default
  // limits let through.
  return value > transition.above && value < transition.below;
}

void Animator::Tell(void (StateBehaviour::*hook)(Animator&), const AnimationState& state) {
  const unsigned thisVisit = visit;
  // Goes by index and asks for the size on each turn, because a hook may change the list of
  // components.
  for (std::size_t i = 0; visit == thisVisit && i < object().components().size(); ++i) {
    auto* behaviour = object().components()[i]->As<StateBehaviour>();
    if (behaviour && behaviour->enabled() && (behaviour->state.empty() || behaviour->state == state.name)) {
      Guarded([&] { (behaviour->*hook)(*this); }, behaviour);
    }
  }
}

}  // namespace engine
