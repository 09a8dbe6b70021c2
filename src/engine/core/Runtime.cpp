/*
 * Brings one game up, steps it through its frames and takes it down. Facilities made on demand by
 * Get land in singles through Adopt and hook their work into phases with Join; RunFrame then walks
 * the phases in order, repeating the physics ones as the clock asks. Release only parks an
 * instance in forgotten, so its memory stays valid for code that still holds a reference during
 * the frame.
 */
#include "engine/core/Runtime.h"

#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr std::uint64_t kCosmeticSalt = 0x5eed'c05e'71c0'ffee;

std::unique_ptr<const Json> ParseSettings(const std::string& text) {
  std::optional<Json> settings = ParseJson(text);
  if (!settings || !settings->is_object()) throw Error("the settings are not a JSON object");
  return std::make_unique<const Json>(std::move(*settings));
}

}  // namespace

std::filesystem::path InstallDir() {
  // For /opt/game/bin/app this gives /opt/game: the first parent_path drops the file, the second
  // its folder.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

Runtime::Runtime(RuntimeConfig config)
    : mConfig(std::move(config)),
      mSettings(ParseSettings(mConfig.settings)),
      mLog(mConfig.isScripted),
      mClock(mConfig.startUtcMillis),
      mRandom(mConfig.seed),
      mCosmeticRandom(mConfig.seed ^ kCosmeticSalt) {
  if (current) throw Error("another runtime is still running");
  current = this;
  owner = std::this_thread::get_id();  // before the count, so that a thread that sees this game sees its owner too
  ++begun;
  Get<World>();
  Get<Scheduler>();
}

Runtime::~Runtime() {
  Get<Scheduler>().NotifyQuit();
  Get<World>().DestroyAll();
  Get<Scheduler>().EndAll();
  RunPhase(Phase::Storage);
  forgotten.clear();
  // `current` stays set until the loop is done, so a destructor may still call Single; an instance
  // made that way joins the end of the list and goes in this same loop.
  while (!creationOrder.empty()) {
    const std::size_t index = creationOrder.back();
    creationOrder.pop_back();
    singles[index].reset();
  }
  current = nullptr;
  owner = std::thread::id();
}

void Runtime::RunFrame(double seconds) {
  const auto run = [this](Phase first, Phase last) {
    for (int phase = static_cast<int>(first); phase <= static_cast<int>(last); ++phase) RunPhase(Phase{phase});
  };
  mClock.BeginFrame(seconds);
  run(Phase::FrameStart, Phase::Input);
  while (mClock.TakePhysicsStep()) run(Phase::PhysicsHooks, Phase::PhysicsRoutines);
  run(Phase::Interpolation, Phase::Storage);
  forgotten.clear();
}

void Runtime::Join(Phase phase, Callback<> step) { steps[static_cast<std::size_t>(phase)].push_back(std::move(step)); }

void Runtime::RunPhase(Phase phase) {
  auto& joined = steps[static_cast<std::size_t>(phase)];
  // By index and in a deque: a step may bring up a facility that joins this very phase.
  for (std::size_t i = 0; i < joined.size(); ++i) Guarded([&] { joined[i].CallInPlace(); });
}

void Runtime::setPaused(bool paused) {
  if (std::exchange(mPaused, paused) == paused) return;
  Get<Scheduler>().NotifyPause(paused);
  RunPhase(Phase::Storage);
}

std::size_t Runtime::NextIndex() {
  // Counts for the whole process, so a type keeps its index from one runtime to the next.
  static std::size_t next = 0;
  return next++;
}

void Runtime::Adopt(std::size_t index, std::shared_ptr<void> single) {
  if (index >= singles.size()) singles.resize(index + 1);
  singles[index] = std::move(single);
  // Get calls this after T's constructor, so whatever that constructor asked for stands earlier
  // here and is destroyed later.
  creationOrder.push_back(index);
}

void Runtime::Release(std::size_t index) {
  // The move leaves null in the slot, so Find misses it and Get makes another; a T that was never
  // made changes nothing.
  if (std::erase(creationOrder, index) > 0) forgotten.push_back(std::move(singles[index]));
}

}  // namespace engine
