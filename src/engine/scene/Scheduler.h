#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {

/// Runs the behaviours' hooks, timed calls and routines at their points of the frame.
class Scheduler final : public Object {
 public:
  Scheduler();
  ~Scheduler() override;

  void NotifyPause(bool paused);
  void NotifyQuit();
  /// Drops every routine and timed call.
  void EndAll();

 private:
  friend class Behaviour;
  class HostedRun;

  struct TimedCall {
    Ref<Behaviour> owner;  // null once it is cancelled or spent
    const MethodInfo* method = nullptr;
    std::function<void()> body;  // when there is no method
    double due = 0;
    float interval = 0;  // 0 for a single call
  };

  struct HookList {
    Behaviour::Hook hook;
    void (Behaviour::*call)();
    std::vector<Ref<Behaviour>> members;
  };

  void Enlist(Behaviour& behaviour);
  RoutineHandle Start(Behaviour& host, Routine routine);
  void StopRoutinesOf(const Behaviour& host);
  void Schedule(TimedCall call, float delay);

  void RunStartHooks();
  void RunHooks(HookList& list);
  void RunTimedCalls();
  void RunRoutines(Wait::Point point);
  void ForEachRunning(const std::function<void(Behaviour&)>& visit);

  std::vector<Ref<Behaviour>> starting;
  HookList updates{Behaviour::kUpdate, &Behaviour::OnUpdate};
  HookList lateUpdates{Behaviour::kLateUpdate, &Behaviour::OnLateUpdate};
  HookList physicsSteps{Behaviour::kPhysicsStep, &Behaviour::OnPhysicsStep};
  std::vector<TimedCall> calls;
  std::vector<std::unique_ptr<HostedRun>> runs;
};

}  // namespace engine
