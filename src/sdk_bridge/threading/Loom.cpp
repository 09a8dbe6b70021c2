#include "sdk_bridge/threading/Loom.h"

#include <chrono>
#include <future>
#include <thread>

namespace QOR {

using namespace engine;
using namespace std::chrono_literals;

namespace {

struct LoomState {
  Ref<Loom> current;
  bool initialized = false;
  const std::shared_ptr<MainThreadQueue> queue = std::make_shared<MainThreadQueue>();
  std::atomic<int> numThreads = 0;
  std::vector<std::future<void>> background;  // last, so that the threads end before the rest goes
};

float GameTime() { return static_cast<float>(Time().now()); }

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
  if (!Current()) return;
  if (time == 0) {
    Queue()->QueueOnMainThread(std::move(action));
  } else {
    Queue()->QueueOnMainThread({GameTime() + time, std::move(action)});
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
  state.queue->setOpen(true);
}

void Loom::OnDisable() {
  LoomState& state = Single<LoomState>();
  if (state.current != this) return;
  state.current = nullptr;
  state.queue->setOpen(false);
}

void Loom::OnUpdate() { Single<LoomState>().queue->RunBatch(GameTime()); }

}  // namespace QOR
