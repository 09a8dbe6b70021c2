/*
 * Hands a behaviour's routines and timed calls to the one Scheduler; the behaviour stores none of
 * them and finds its calls again by the owner written in each. A named method is looked up when
 * the call is made, so a wrong name throws there and not once the delay is over.
 */
#include "engine/scene/Behaviour.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

const MethodInfo* RequireMethod(const TypeInfo& type, std::string_view name) {
  const MethodInfo* method = type.FindMethod(name);
  if (!method) throw Error(type.name + " describes no method " + Quoted(name));
  return method;
}

}  // namespace

void Behaviour::Enlist() { Single<Scheduler>().Enlist(*this); }

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  if (!object().activeInHierarchy()) return {};
  return Single<Scheduler>().Start(*this, std::move(routine));
}

void Behaviour::StopAllRoutines() { Single<Scheduler>().StopRoutinesOf(*this); }

void Behaviour::CallLater(std::string_view method, float delay) { CallRepeating(method, delay, 0); }

void Behaviour::CallLater(float delay, std::function<void()> body) {
  Single<Scheduler>().Schedule({.owner = this, .body = std::move(body)}, delay);
}

void Behaviour::CallRepeating(std::string_view method, float delay, float interval) {
  Single<Scheduler>().Schedule({.owner = this, .method = RequireMethod(type(), method), .interval = interval}, delay);
}

// Clears the owner but leaves the entry in its place, so a walk of the list under way is not
// upset. A call made from a function has no method, so only an empty name cancels it.
void Behaviour::CancelCalls(std::string_view method) {
  for (auto& call : Single<Scheduler>().calls) {
    if (call.owner == this && (method.empty() || (call.method && call.method->name == method))) call.owner = nullptr;
  }
}

bool Behaviour::IsCallPending(std::string_view method) const {
  return std::ranges::any_of(Single<Scheduler>().calls, [&](const auto& call) {
    return call.owner == this && call.method && call.method->name == method;
  });
}

}  // namespace engine
