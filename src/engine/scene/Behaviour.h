#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// A component that acts over time: per-frame hooks, routines and timed calls.
class Behaviour : public Component {
 public:
  /// Runs the routine up to its first wait, now. It ends when this behaviour is destroyed or its object is
  /// deactivated; on an inactive object it does not start.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Calls the described method of that name after `delay` seconds. Timed calls go on while the object is inactive
  /// and end with the behaviour.
  void CallLater(std::string_view method, float delay);
  /// The same for a function, which may use this behaviour freely.
  void CallLater(float delay, std::function<void()> body);
  void CallRepeating(std::string_view method, float delay, float interval);
  /// Cancels the timed calls of that method; all of them, when no name is given.
  void CancelCalls(std::string_view method = {});
  bool IsCallPending(std::string_view method) const;

 private:
  friend class Scheduler;

  // The hooks below run only while the behaviour is active and enabled. Each default takes the behaviour off that
  // hook's list, so a hook that is not overridden costs nothing; they are private so that no override calls them.

  /// Once, before its first per-frame hook.
  virtual void OnStart() {}
  virtual void OnUpdate() { unusedHooks |= kUpdate; }
  virtual void OnLateUpdate() { unusedHooks |= kLateUpdate; }
  /// Before each physics step.
  virtual void OnPhysicsStep() { unusedHooks |= kPhysicsStep; }
  /// The game went to the background, or came back.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

  void Enlist() final;

  enum Hook : unsigned { kUpdate = 1, kLateUpdate = 2, kPhysicsStep = 4 };
  unsigned unusedHooks = 0;
  unsigned listedHooks = 0;
  bool hasStarted = false;
};

}  // namespace engine
