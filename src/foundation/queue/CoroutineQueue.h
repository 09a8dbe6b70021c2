#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "foundation/singletons/SingletonBehaviour.h"

namespace DaxUtils {

/// Runs steps one after another, each holding the queue until it reports itself complete.
///
///     queue.Push({this, [this](CoroutineQueue::CheckCommand step) { ShowTip({this, [step] { step.Complete(); }}); }});
class CoroutineQueue final : public SingletonBehaviour<CoroutineQueue> {
 public:
  class CheckCommand;
  using Step = engine::Callback<CheckCommand>;

  /// A step's hold on the queue. Copies stand for the same step, and may be kept for as long as one likes.
  class CheckCommand {
   public:
    /// Stands for no step.
    CheckCommand() : CheckCommand(nullptr, nullptr) {}
    CheckCommand(Step action, engine::Ref<CoroutineQueue> queue);

    /// Runs the step. One that is empty, or whose owner is gone, is complete at once.
    void DoAction() const;
    void Complete() const;
    /// Completes the step and drops those that follow.
    void Break() const;
    void DelayComplete(float time) const;
    /// Starts a routine that the queue hosts.
    engine::RoutineHandle StartCoroutine(engine::Routine routine) const;

    bool isComplete() const;
    bool isBreak() const;

   private:
    struct State;
    std::shared_ptr<State> state;
  };

  static CoroutineQueue& Global() { return Instance(); }
  /// The queue on that component's object, added when missing.
  static CoroutineQueue& Get(const engine::Component& behaviour);

  /// Appends, and starts nothing.
  CoroutineQueue& Push(Step action);
  CoroutineQueue& PushAll(const std::vector<Step>& actions);
  /// Starts a new runner, which takes the first step now and ends when it finds the queue empty.
  CoroutineQueue& DoCommand();

  /// Holds the latest runner where it stands.
  void Pause();
  /// Lets the latest runner go on, if it is held.
  void Resume();
  /// Empties the queue and holds the latest runner.
  void Stop();
  void Clear() { actionList.clear(); }

 private:
  /// Kept apart from its routine, because the first step runs, and may pause it, before that has a handle.
  struct Runner {
    bool isPaused = false;
  };

  engine::Routine Run(std::shared_ptr<Runner> runner);

  std::deque<CheckCommand> actionList;
  std::shared_ptr<Runner> curRunner;
};

}  // namespace DaxUtils
