/*
 * Names the fields of states, tracks, events and transitions so that they can be filled from data,
 * and works out how long a state lasts. Animator asks for Duration on entering a state and
 * measures laps and the end by it.
 */
#include "engine/animation/AnimationState.h"

namespace engine {

void AnimationTrack::Describe(Fields<AnimationTrack>& fields) {
  fields.Add("target", &AnimationTrack::target)
      .Add("property", &AnimationTrack::property)
      .Add("keys", &AnimationTrack::keys);
}

void AnimationEvent::Describe(Fields<AnimationEvent>& fields) {
  fields.Add("time", &AnimationEvent::time).Add("call", &AnimationEvent::call);
}

void AnimationTransition::Describe(Fields<AnimationTransition>& fields) {
  fields.Add("to", &AnimationTransition::to)
      .Add("trigger", &AnimationTransition::trigger)
      .Add("parameter", &AnimationTransition::parameter)
      .Add("above", &AnimationTransition::above)
      .Add("below", &AnimationTransition::below)
      .Add("afterEnd", &AnimationTransition::afterEnd);
}

void AnimationState::Describe(Fields<AnimationState>& fields) {
  fields.Add("name", &AnimationState::name)
      .Add("length", &AnimationState::length)
      .Add("loop", &AnimationState::loop)
      .Add("tracks", &AnimationState::tracks)
      .Add("events", &AnimationState::events)
      .Add("transitions", &AnimationState::transitions);
}

float AnimationState::Duration() const {
  // A positive length wins even over later keys. Without one, tracks ending at 1.5 and 0.8 and an
  // event at 2 give 2, and a state with neither gives 0.
  if (length > 0) return length;
  float last = 0;
  for (const AnimationTrack& track : tracks) {
    // Looks at the last key alone, which relies on the keys being in order of time.
    if (!track.keys.frames.empty()) last = std::max(last, track.keys.frames.back().time);
  }
  for (const AnimationEvent& event : events) last = std::max(last, event.time);
  return last;
}

}  // namespace engine
