#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/TrackPlayer.h"

namespace engine {

class Animator;

/// A component beside an Animator that is told about one of its states.
class StateBehaviour : public Component {
 public:
  static void Describe(Fields<StateBehaviour>& fields);

  virtual void OnStateEnter(Animator& /*animator*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/) {}
  virtual void OnStateExit(Animator& /*animator*/) {}

  std::string state;  ///< every state when empty
};

/// Plays keyframe clips on its object and others, one state at a time.
class Animator final : public Component {
 public:
  static void Describe(Fields<Animator>& fields);

  /// Starts the state from its beginning; on an inactive object, once that is active. An unknown name is a fault.
  void Play(const std::string& stateName);

  const std::vector<AnimationState>& states() const { return mStates; }
  /// Null while none plays.
  const AnimationState* currentState() const { return current; }
  /// How often the current state has been played through: 0.5 half-way, and on beyond 1 whether it loops or not.
  float normalizedTime() const;

  /// 1 is the pace of the keys; 0 stands still.
  float speed() const { return mSpeed; }
  void setSpeed(float speed) { mSpeed = std::max(speed, 0.0f); }

  void SetTrigger(const std::string& name) { triggers.insert(name); }
  void ResetTrigger(const std::string& name) { triggers.erase(name); }
  void SetFloat(const std::string& name, float value) { parameters[name] = value; }
  /// 0 for a parameter that was never set.
  float GetFloat(const std::string& name) const;

 private:
  template <class, auto>
  friend class Stepper;

  void OnEnable() override;
  void OnDisable() override;

  bool needsSteps() const { return current != nullptr; }
  void Step(float seconds);
  void Enter(const AnimationState& state);
  void BindTracks();
  void ShowPose(bool isStart);
  void RaiseEvents(double from, double to);
  void TakeTransition();
  bool IsOpen(const AnimationTransition& transition) const;
  void Tell(void (StateBehaviour::*hook)(Animator&), const AnimationState& state);

  std::vector<AnimationState> mStates;
  float mSpeed = 1;
  bool playOnEnable = true;

  std::set<std::string> triggers;
  std::map<std::string, float> parameters;
  /// Of the tracks of `boundState`; shared, because a track may wake code that changes the state under it.
  std::shared_ptr<const std::vector<TrackPlayer>> players;
  const AnimationState* boundState = nullptr;
  const AnimationState* current = nullptr;
  const AnimationState* pending = nullptr;
  double time = 0;
  float duration = 0;
  std::int64_t enteredFrame = 0;
  /// Changes when a state is entered or left, which game code may do from any call that the animator makes.
  unsigned visit = 0;
};

}  // namespace engine
