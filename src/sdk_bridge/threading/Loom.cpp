#include "sdk_bridge/threading/Loom.h"

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace QOR {

using namespace engine;
using namespace std::chrono_literals;

namespace {

/// What another thread knows of the dispatcher: it must not touch the runtime, which belongs to the main thread. One
/// record holds the queue and the thread that runs it, so that no thread can see one without the other. Only the main
/// thread changes it: nothing until a dispatcher comes up, when only the main thread may be calling; the live queue and
/// the main thread's id while it runs; once it has gone, a record with neither, so that every call is dropped and no
/// other thread takes itself for the main one.
struct Handover {
  std::shared_ptr<MainThreadQueue> queue;
  std::thread::id mainThread;
};

std::atomic<std::shared_ptr<const Handover>>& TheHandover() {
  static std::atomic<std::shared_ptr<const Handover>> handover;
  return handover;
}

struct LoomState {
  LoomState() = default;
  LoomState(const LoomState&) = delete;
  LoomState& operator=(const LoomState&) = delete;
  /// The game has ended: the next one starts afresh.
  ~LoomState() { HandOver(nullptr); }

  /// Replaces what this game handed over last, and nothing that another has handed over since.
  void HandOver(std::shared_ptr<const Handover> next) {
    std::shared_ptr<const Handover> expected = handedOver;
    TheHandover().compare_exchange_strong(expected, next);
    handedOver = std::move(next);
  }

  Ref<Loom> current;
  bool initialized = false;
  const std::shared_ptr<MainThreadQueue> queue = std::make_shared<MainThreadQueue>();
  std::shared_ptr<const Handover> handedOver;
  std::atomic<int> numThreads = 0;
  std::vector<std::future<void>> background;  // last, so that the threads end before the rest goes
};

float GameTime() { return static_cast<float>(Time().now()); }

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
  const std::shared_ptr<const Handover> handover = TheHandover().load();
  if (!handover || handover->mainThread == std::this_thread::get_id()) {
    if (Current()) Append(*Queue(), std::move(action), time, GameTime());
  } else if (handover->queue) {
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
  state.HandOver(std::make_shared<const Handover>(Handover{state.queue, std::this_thread::get_id()}));
}

void Loom::OnDisable() {
  LoomState& state = Single<LoomState>();
  if (state.current != this) return;
  state.current = nullptr;
  state.queue->setOpen(false);
  state.HandOver(std::make_shared<const Handover>());
}

void Loom::OnUpdate() { Single<LoomState>().queue->RunBatch(GameTime()); }

}  // namespace QOR
