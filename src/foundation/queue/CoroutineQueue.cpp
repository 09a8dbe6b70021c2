/*
 * Runs queued steps in order, holding at each until its handle says it is complete. Copies of a
 * CheckCommand share one State, so a copy kept by a callback completes the very step that Run is
 * polling. Push only queues; DoCommand starts a Run, and Pause, Resume and Stop reach it through
 * the Runner flag they share.
 */
#include "foundation/queue/CoroutineQueue.h"

namespace DaxUtils {

using namespace engine;

struct CoroutineQueue::CheckCommand::State {
  Step action;
  Ref<CoroutineQueue> windowQueue;
  bool isComplete = false;
  bool isBreak = false;
};

CoroutineQueue::CheckCommand::CheckCommand(Step action, Ref<CoroutineQueue> queue)
    : state(std::make_shared<State>(State{std::move(action), queue})) {}

void CoroutineQueue::CheckCommand::DoAction() const {
  if (!state->action) return Complete();
  state->action(*this);
}

void CoroutineQueue::CheckCommand::Complete() const { state->isComplete = true; }

void CoroutineQueue::CheckCommand::Break() const { state->isComplete = state->isBreak = true; }

void CoroutineQueue::CheckCommand::DelayComplete(float time) const {
  // The timer holds a copy of the handle, so the state lives until it fires. Once the queue is
  // gone, no timer is started.
  if (state->windowQueue) state->windowQueue->CallLater(time, [step = *this] { step.Complete(); });
}

RoutineHandle CoroutineQueue::CheckCommand::StartCoroutine(Routine routine) const {
  return state->windowQueue ? state->windowQueue->StartRoutine(std::move(routine)) : RoutineHandle{};
}

bool CoroutineQueue::CheckCommand::isComplete() const { return state->isComplete; }

bool CoroutineQueue::CheckCommand::isBreak() const { return state->isBreak; }

CoroutineQueue& CoroutineQueue::Get(const Component& behaviour) {
  return behaviour.object().GetOrAdd<CoroutineQueue>();
}

CoroutineQueue& CoroutineQueue::Push(Step action) {
  actionList.emplace_back(std::move(action), this);
  return *this;
}

CoroutineQueue& CoroutineQueue::PushAll(const std::vector<Step>& actions) {
  for (const Step& action : actions) Push(action);
  return *this;
}

CoroutineQueue& CoroutineQueue::DoCommand() {
  // A runner started earlier and not paused goes on taking steps from the same list, but Pause and
  // Resume no longer reach it.
  curRunner = std::make_shared<Runner>();
  StartRoutine(Run(curRunner));
  return *this;
}

void CoroutineQueue::Pause() {
  if (curRunner) curRunner->isPaused = true;
}

void CoroutineQueue::Resume() {
  if (curRunner) curRunner->isPaused = false;
}

void CoroutineQueue::Stop() {
  Clear();
  Pause();
}

Routine CoroutineQueue::Run(std::shared_ptr<Runner> runner) {
  while (!actionList.empty()) {
    // Taken off the list first, so that a step may call Clear or Stop or push more steps while it
    // runs.
    const CheckCommand step = std::move(actionList.front());
    actionList.pop_front();
    step.DoAction();
    // Even a step that completes at once waits for the end of the frame. A pause set during that
    // wait sends the loop round again, so the next step does not start while held.
    do {
      while (!step.isComplete() || runner->isPaused) {
        if (runner->isPaused && runner != curRunner) co_return;  // nothing can resume it any more
        co_await NextFrame();
      }
      co_await FrameEnd();
    } while (runner->isPaused);
    if (step.isBreak()) Clear();
  }
}

}  // namespace DaxUtils
