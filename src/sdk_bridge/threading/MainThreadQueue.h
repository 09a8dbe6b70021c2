#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace QOR {

using Action = std::function<void()>;

struct DelayedQueueItem {
  float time;  ///< When it is due, in seconds of game time.
  Action action;
};

/// The actions that wait for the main thread. Other threads share it, so they can go on using it after the game has
/// ended; their actions are then dropped.
class MainThreadQueue {
 public:
  /// Any thread may call these two.
  void QueueOnMainThread(Action action);
  void QueueOnMainThread(DelayedQueueItem item);

  /// Runs what was queued before this call, in order, then what is due. An action that fails is logged.
  void RunBatch(float now);
  void setOpen(bool open) { isOpen = open; }
  /// The game time of the last batch, from which another thread counts a delay.
  float batchTime() const { return mBatchTime; }
  void setBatchTime(float now) { mBatchTime = now; }

 private:
  void TakeDue(float now);

  std::atomic<bool> isOpen = false;
  std::atomic<float> mBatchTime = 0;
  std::mutex actionsMutex;
  std::vector<Action> actions;
  std::mutex delayedMutex;
  std::vector<DelayedQueueItem> delayed;

  // Main thread only; members so that their memory is reused from frame to frame.
  std::vector<Action> currentActions;
  std::vector<Action> currentDelayed;
};

}  // namespace QOR
