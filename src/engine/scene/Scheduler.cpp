/*
 * Joins the phases of the frame and runs behaviours from there: start, update, late and physics
 * hooks, timed calls and routines. A behaviour comes in through Enlist, waits in `starting` until
 * RunStartHooks reaches it, and is then enlisted again, this time in the hook lists. Calls into
 * behaviours go through Guarded. Since a callee may add to the list being walked, the rounds go by
 * index, and dead entries are swept out only after the walk.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/RoutineRun.h"
#include "engine/scene/World.h"

namespace engine {

class Scheduler::HostedRun final : public RoutineRun {
 public:
  HostedRun(Behaviour& host, Routine routine)
      : RoutineRun(std::move(routine)), host(host), activeSpell(host.object().activeSpell()) {}

  const Ref<Behaviour> host;

 private:
  // A changed spell number ends the run even if the object is active again at the time of the
  // check, so a routine does not outlive the spell it was started in.
  bool IsHostGone() const override { return !host || host->object().activeSpell() != activeSpell; }

  const std::uint32_t activeSpell;
};

Scheduler::Scheduler() {
  const auto join = [this](Phase phase, auto step) { Runtime::Current().Join(phase, {this, step}); };
  join(Phase::PhysicsHooks, [this] { RunHooks(physicsSteps); });
  join(Phase::PhysicsRoutines, [this] { RunRoutines(Wait::Point::PhysicsStep); });
  join(Phase::StartHooks, &Scheduler::RunStartHooks);
  join(Phase::UpdateHooks, [this] { RunHooks(updates); });
  join(Phase::Routines, &Scheduler::RunTimedCalls);
  join(Phase::Routines, [this] { RunRoutines(Wait::Point::Frame); });
  // What came up during the frame starts before it is first drawn.
  join(Phase::LateHooks, &Scheduler::RunStartHooks);
  join(Phase::LateHooks, [this] { RunHooks(lateUpdates); });
  join(Phase::FrameEndRoutines, [this] { RunRoutines(Wait::Point::FrameEnd); });
}

Scheduler::~Scheduler() = default;

void Scheduler::Enlist(Behaviour& behaviour) {
  if (!behaviour.hasStarted) return starting.push_back(behaviour);
  for (HookList* list : {&updates, &lateUpdates, &physicsSteps}) {
    // The bit stays set until RunHooks sweeps the member out, so a behaviour switched off and on
    // again between two rounds is not listed twice.
    if ((behaviour.listedHooks | behaviour.unusedHooks) & list->hook) continue;
    behaviour.listedHooks |= list->hook;
    list->members.push_back(behaviour);
  }
}

void Scheduler::RunStartHooks() {
  // The size is read anew each turn, so a behaviour that an OnStart brings up still starts in this
  // pass.
  for (std::size_t i = 0; i < starting.size(); ++i) {
    Behaviour* behaviour = starting[i];
    if (!behaviour || behaviour->hasStarted || !behaviour->isActiveAndEnabled()) continue;
    // Set before Enlist, which would otherwise put the behaviour back into `starting` instead of
    // the hook lists.
    behaviour->hasStarted = true;
    Enlist(*behaviour);
    Guarded([&] { behaviour->OnStart(); }, behaviour);
  }
  starting.clear();
}

void Scheduler::RunHooks(HookList& list) {
  // Those that join meanwhile wait for the next round.
  for (std::size_t i = 0, count = list.members.size(); i < count; ++i) {
    Behaviour* behaviour = list.members[i];
    if (behaviour && behaviour->isActiveAndEnabled()) Guarded([&] { (behaviour->*list.call)(); }, behaviour);
  }
  std::erase_if(list.members, [&](Behaviour* behaviour) {
    if (!behaviour) return true;
    // Checked after the calls, so a hook marked as unused during this round leaves at once.
    // Clearing the listed bit lets Enlist take the behaviour in again.
    const bool leaves = !behaviour->isActiveAndEnabled() || (behaviour->unusedHooks & list.hook);
    if (leaves) behaviour->listedHooks &= ~list.hook;
    return leaves;
  });
}

void Scheduler::Schedule(TimedCall call, float delay) {
  call.due = Time().now() + delay - Clock::kTolerance;
  calls.push_back(std::move(call));
}

void Scheduler::RunTimedCalls() {
  for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
    TimedCall& call = calls[i];
    Behaviour* owner = call.owner;
    if (!owner || Time().now() < call.due) continue;
    // Keeps the rhythm after a small delay but does not make up for a long one. With an interval
    // of 1 and a call due at 5, running at 5.3 makes the next due at 6; running at 8.2 makes it
    // 8.2, not 6.
    call.due = std::max(call.due + call.interval, Time().now());
    if (call.interval <= 0) call.owner = nullptr;
    // Taken out first: the callee may schedule more, which moves the list.
    const MethodInfo* method = call.method;
    const std::function<void()> body = std::move(call.body);
    Guarded([&] { method ? method->invoke(*owner, {}) : body(); }, owner);
  }
  std::erase_if(calls, [](const TimedCall& call) { return !call.owner; });
}

RoutineHandle Scheduler::Start(Behaviour& host, Routine routine) {
  // The reference outlasts growth of `runs`, since the vector holds pointers: the routine may
  // start others while it advances.
  HostedRun& run = *runs.emplace_back(std::make_unique<HostedRun>(host, std::move(routine)));
  Guarded([&] { run.Advance(); }, &host);
  return RoutineHandle{run.handle()};
}

void Scheduler::StopRoutinesOf(const Behaviour& host) {
  for (const auto& run : runs) {
    // Only stopped here, not erased, because this may be called from a routine while RunRoutines
    // walks the list.
    if (run->host.handle() == host.handle()) run->Stop();
  }
}

void Scheduler::RunRoutines(Wait::Point point) {
  for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
    HostedRun& run = *runs[i];
    Guarded([&] { run.Poll(point); }, run.host);
  }
  // Last before the frame's destruction, and never from inside a routine.
  if (point == Wait::Point::FrameEnd) std::erase_if(runs, [](const auto& run) { return run->HasEnded(); });
}

void Scheduler::ForEachRunning(const std::function<void(Behaviour&)>& visit) {
  for (Behaviour* behaviour : Single<World>().FindComponents<Behaviour>()) {
    // Checked again because an earlier visit may have switched this one off.
    if (behaviour->isActiveAndEnabled()) Guarded([&] { visit(*behaviour); }, behaviour);
  }
}

void Scheduler::NotifyPause(bool paused) {
  ForEachRunning([paused](Behaviour& behaviour) { behaviour.OnPause(paused); });
}

void Scheduler::NotifyQuit() {
  ForEachRunning([](Behaviour& behaviour) { behaviour.OnQuit(); });
}

void Scheduler::EndAll() {
  runs.clear();
  calls.clear();
}

}  // namespace engine
