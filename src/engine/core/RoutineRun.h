#pragma once

#include <cstdint>

#include "engine/core/Routine.h"

namespace engine {

/// A started routine, with the routines that it is awaiting.
class RoutineRun : public Object {
 public:
  explicit RoutineRun(Routine routine) : routine(std::move(routine)) {}

  /// Runs it up to its next wait.
  void Advance();
  /// Runs it on when it waits at `point` and its wait is over.
  void Poll(Wait::Point point);

  /// It is not resumed again; its frames go with this object.
  void Stop() { Retire(); }
  /// Whether it has ended, or something that it ends with has.
  bool HasEnded() const;

  bool isPaused = false;

 private:
  virtual bool IsHostGone() const = 0;
  Routine::Frame Innermost() const;

  Routine routine;
  std::int64_t suspendedInFrame = 0;
  bool isExecuting = false;
};

}  // namespace engine
