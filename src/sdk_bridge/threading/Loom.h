#pragma once

#include <memory>

#include "sdk_bridge/threading/BehaviourSingleton.h"
#include "sdk_bridge/threading/MainThreadQueue.h"

namespace QOR {

/// Runs on the main thread, once a frame, what the SDK's threads have queued. It is made on first use and survives
/// scene changes; once disabled it is gone for good, and actions are dropped.
///
/// Once it has come up, any thread may call `QueueOnMainThread`; a delay given there counts from the last frame's game
/// time. Until then only the thread that runs the game may, and what other threads queue is dropped. Another thread's
/// actions reach only the game in which it first queued, and are dropped once that game has ended. The other
/// operations are for the main thread.
class Loom final : public BehaviourSingleton<Loom> {
 public:
  static constexpr int maxThreads = 8;

  static Loom* Current();
  static void Initialize();
  void StartUp() { Initialize(); }

  static std::shared_ptr<MainThreadQueue> Queue();
  /// Runs the action in the next batch, or after `time` seconds of game time.
  static void QueueOnMainThread(Action action, float time = 0);

  /// Runs the action in the background, first waiting until fewer than `maxThreads` are running.
  static void RunAsync(Action action);

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnUpdate() override;
};

}  // namespace QOR
