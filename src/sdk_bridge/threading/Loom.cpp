#include "sdk_bridge/threading/Loom.h"

#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace QOR {

using namespace engine;
using namespace std::chrono_literals;

namespace {

/// How another thread finds the live dispatcher's queue: it must not touch the runtime, which belongs to the main
/// thread. Only the main thread changes it, as dispatchers come and go.
struct Handover {
  std::atomic<std::shared_ptr<MainThreadQueue>> queue;
  std::atomic<std::thread::id> mainThread;
};

Handover& TheHandover() {
  static Handover handover;
  return handover;
}

void Publish(const std::shared_ptr<MainThreadQueue>& queue) {
  TheHandover().mainThread = std::this_thread::get_id();
  TheHandover().queue = queue;
}

void Withdraw(const std::shared_ptr<MainThreadQueue>& queue) {
  std::shared_ptr<MainThreadQueue> published = queue;
  TheHandover().queue.compare_exchange_strong(published, nullptr);
}

/// False before the first dispatcher has come up, when only the main thread may be calling.
bool IsOtherThread() {
  const std::thread::id mainThread = TheHandover().mainThread;
  return mainThread != std::thread::id() && mainThread != std::this_thread::get_id();
}

struct LoomState {
  LoomState() = default;
  LoomState(const LoomState&) = delete;
  LoomState& operator=(const LoomState&) = delete;
  ~LoomState() { Withdraw(queue); }

  Ref<Loom> current;
  bool initialized = false;
  const std::shared_ptr<MainThreadQueue> queue = std::make_shared<MainThreadQueue>();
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
  try {
    action();
  } catch (const std::exception& error) {
    LogError(error.what());
  }
  --numThreads;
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
  if (IsOtherThread()) {
    const std::shared_ptr<MainThreadQueue> queue = TheHandover().queue;
    if (queue) Append(*queue, std::move(action), time, queue->batchTime());
  } else if (Current()) {
    Append(*Queue(), std::move(action), time, GameTime());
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
  Publish(state.queue);
}

void Loom::OnDisable() {
  LoomState& state = Single<LoomState>();
  if (state.current != this) return;
  state.current = nullptr;
  state.queue->setOpen(false);
  Withdraw(state.queue);
}

void Loom::OnUpdate() { Single<LoomState>().queue->RunBatch(GameTime()); }

}  // namespace QOR
