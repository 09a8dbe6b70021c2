#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// The keys of a track, with their values still as text: the property tells how to read them.
struct TrackKeys {
  static TrackKeys Parse(std::string_view text) { return {ParseKeyframes(text)}; }

  std::vector<Keyframe<std::string>> frames;
};

/// One property of one object over the seconds of a state.
struct AnimationTrack {
  static void Describe(Fields<AnimationTrack>& fields);

  Ref<SceneObject> target;  ///< the animator's own object when unset
  /// "position", "scale", "rotation", "size", "active", or a described field as "Image.color". One axis or channel is
  /// "position.y" or "Image.color.a". Numbers, vectors and colours glide; anything else switches at each key.
  std::string property;
  TrackKeys keys;
};

/// Calls made each time a state passes a moment.
struct AnimationEvent {
  static void Describe(Fields<AnimationEvent>& fields);

  float time = 0;  ///< seconds
  Event<> call;
};

/// A way out of a state, taken as soon as all that it names holds.
struct AnimationTransition {
  static void Describe(Fields<AnimationTransition>& fields);

  std::string to;
  std::string trigger;    ///< is set; taking the transition resets it
  std::string parameter;  ///< lies between `above` and `below`
  float above = -std::numeric_limits<float>::max();
  float below = std::numeric_limits<float>::max();
  bool afterEnd = false;  ///< the state has played through once
};

/// A named clip of an animator.
struct AnimationState {
  static void Describe(Fields<AnimationState>& fields);

  /// Seconds: `length`, or else the time of the last key or event.
  float Duration() const;

  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;
  std::vector<AnimationTransition> transitions;
};

}  // namespace engine
