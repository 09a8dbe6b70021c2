#include "sdk_bridge/threading/Loom.h"

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace QOR {

using namespace engine;
using namespace std::chrono_literals;

namespace {

/// What another thread knows of the dispatcher: it must not touch the runtime, which belongs to the main thread. One
/// record, taken and replaced whole under a lock, holds the queue, the thread that runs it and the game they belong to,
/// so that no thread can see one without the others. Only the main thread changes it: nothing until a dispatcher comes
/// up, when only the main thread may be calling; the live queue and the main thread's id while it runs; once it has
/// gone, and still while the game ends, a record with neither, so that every call is dropped and no thread takes itself
/// for the main one. A later game is again called on its main thread alone until its own dispatcher comes up.
struct Handover {
  std::shared_ptr<MainThreadQueue> queue;
  std::thread::id mainThread;
  std::uint64_t game = 0;  ///< As `Runtime::Begun` counted when it began.
};

struct HandoverSlot {
  std::mutex mutex;
  std::shared_ptr<const Handover> record;
};

HandoverSlot& TheHandover() {
  static HandoverSlot slot;
  return slot;
}

std::shared_ptr<const Handover> LatestHandover() {
  HandoverSlot& slot = TheHandover();
  const std::scoped_lock lock(slot.mutex);
  return slot.record;
}

struct LoomState {
  LoomState() = default;
  LoomState(const LoomState&) = delete;
  LoomState& operator=(const LoomState&) = delete;
  ~LoomState() { Withdraw(); }

  /// From now until the game has ended, every call is dropped.
  void Withdraw() {
    queue->setOpen(false);
    HandOver(std::make_shared<const Handover>(Handover{.game = game}));
  }

  /// Replaces what this game or an earlier one handed over, and never a later game's.
  void HandOver(std::shared_ptr<const Handover> next) const {
    HandoverSlot& slot = TheHandover();
    const std::scoped_lock lock(slot.mutex);
    if (!slot.record || slot.record->game <= game) slot.record = std::move(next);
  }

  const std::uint64_t game = Runtime::Begun();
  Ref<Loom> current;
  bool initialized = false;
  const std::shared_ptr<MainThreadQueue> queue = std::make_shared<MainThreadQueue>();
  std::atomic<int> numThreads = 0;
  std::vector<std::future<void>> background;  // last, so that the threads end before the rest goes
};

float GameTime() { return static_cast<float>(Time().now()); }

/// The game that had begun last when this thread first queued. A thread's actions reach that game alone: a thread left
/// from an ended game may still hold what that game owned.
std::uint64_t GameOfThisThread() {
  thread_local const std::uint64_t game = Runtime::Begun();
  return game;
}

void Append(MainThreadQueue& queue, Action action, float delay, float now) {
  if (delay == 0) {
    queue.QueueOnMainThread(std::move(action));
  } else {
    queue.QueueOnMainThread({now + delay, std::move(action)});
  }
}

void RunAction(const Action& action, std::atomic<int>& numThreads) {
  struct GiveBack {
    std::atomic<int>& numThreads;
    ~GiveBack() { --numThreads; }
  } giveBack{numThreads};
  try {
    action();
  } catch (const std::exception& error) {
    LogError(error.what());
  } catch (...) {
    LogError("A background action threw something that is not an exception");
  }
}

}  // namespace

Loom* Loom::Current() {
  Initialize();
  return Runtime::Exists() ? Single<LoomState>().current.get() : nullptr;
}

void Loom::Initialize() {
  if (Runtime::Exists() && !Single<LoomState>().initialized) Create();
}

std::shared_ptr<MainThreadQueue> Loom::Queue() {
  Initialize();
  return Single<LoomState>().queue;
}

void Loom::QueueOnMainThread(Action action, float time) {
  const std::uint64_t game = GameOfThisThread();  // on every call, dropped ones too, so that the first one sets it
  const std::shared_ptr<const Handover> handover = LatestHandover();
  const bool isNewGame = !handover || handover->game != Runtime::Begun();
  // Until a game's dispatcher has come up, only the thread that runs that game may make it.
  if (isNewGame ? Runtime::IsOwnThread() : handover->mainThread == std::this_thread::get_id()) {
    if (Current()) Append(*Queue(), std::move(action), time, GameTime());
  } else if (!isNewGame && handover->queue && handover->game == game) {
    Append(*handover->queue, std::move(action), time, handover->queue->batchTime());
  }
}

void Loom::RunAsync(Action action) {
  Initialize();
  LoomState& state = Single<LoomState>();
  while (state.numThreads >= maxThreads) std::this_thread::sleep_for(1ms);
  std::erase_if(state.background, [](const auto& run) { return run.wait_for(0s) == std::future_status::ready; });
  ++state.numThreads;
  state.background.push_back(std::async(std::launch::async, RunAction, std::move(action), std::ref(state.numThreads)));
}

void Loom::OnCreate() {
  LoomState& state = Single<LoomState>();
  state.current = this;
  state.initialized = true;
  state.queue->setBatchTime(GameTime());
  state.queue->setOpen(true);
  state.HandOver(std::make_shared<const Handover>(Handover{state.queue, std::this_thread::get_id(), state.game}));
}

void Loom::OnDisable() {
  LoomState& state = Single<LoomState>();
  if (state.current != this) return;
  state.current = nullptr;
  state.Withdraw();
}

void Loom::OnUpdate() { Single<LoomState>().queue->RunBatch(GameTime()); }

}  // namespace QOR
