/*
 * Collects actions from several threads in two lists, each behind its own mutex, and runs them on
 * the thread that calls `RunBatch`. Work is moved out under the lock but run after its release, so
 * an action may queue another without a deadlock. An immediate action queued that way waits for
 * the next batch.
 */
#include "sdk_bridge/threading/MainThreadQueue.h"

#include "engine/core/Log.h"

namespace QOR {
namespace {

void RunAll(std::vector<Action>& batch) {
  for (const Action& action : batch) engine::Guarded(action);
  batch.clear();
}

}  // namespace

void MainThreadQueue::QueueOnMainThread(Action action) {
  const std::scoped_lock lock(actionsMutex);
  if (isOpen) actions.push_back(std::move(action));
}

void MainThreadQueue::QueueOnMainThread(DelayedQueueItem item) {
  const std::scoped_lock lock(delayedMutex);
  if (isOpen) delayed.push_back(std::move(item));
}

void MainThreadQueue::RunBatch(float now) {
  mBatchTime = now;
  {
    const std::scoped_lock lock(actionsMutex);
    // The swap keeps the lock short and hands `actions` the emptied vector, whose memory is used
    // again.
    currentActions.swap(actions);
  }
  RunAll(currentActions);
  TakeDue(now);
  RunAll(currentDelayed);
}

void MainThreadQueue::TakeDue(float now) {
  const auto isDue = [now](const DelayedQueueItem& item) { return item.time <= now; };
  const std::scoped_lock lock(delayedMutex);
  for (DelayedQueueItem& item : delayed) {
    // Due actions run in the order they were queued, not by due time: items due at 5 and then 3
    // run in that order at 6. The move leaves `time` intact, so `isDue` finds the same items again
    // for the erase.
    if (isDue(item)) currentDelayed.push_back(std::move(item.action));
  }
  std::erase_if(delayed, isDue);
}

}  // namespace QOR
