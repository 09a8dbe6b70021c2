#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Runtime.h"

namespace engine {

/// Calls `Step(seconds)` on components of one type in a phase of each frame, for as long as they say `needsSteps()`.
/// An idle one costs nothing.
template <class T, auto phase>
class Stepper final : public Object {
 public:
  Stepper() { Runtime::Current().Join(phase, {this, &Stepper::StepAll}); }

  void Add(T& component) {
    if (std::ranges::find(running, &component, &Ref<T>::get) == running.end()) running.emplace_back(component);
  }

 private:
  void StepAll() {
    // By index: a step may add further components.
    for (std::size_t i = 0; i < running.size(); ++i) {
      if (T* component = running[i]; component && component->needsSteps()) {
        Guarded([component] { component->Step(Time().delta()); }, component);
      }
    }
    std::erase_if(running, [](const T* component) { return !component || !component->needsSteps(); });
  }

  std::vector<Ref<T>> running;
};

}  // namespace engine
