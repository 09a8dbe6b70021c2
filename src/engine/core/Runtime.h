#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Clock.h"
#include "engine/core/JsonFwd.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/RandomSource.h"

namespace engine {

/// The logical screen: pixels from the bottom left, whatever the window's real size.
struct ScreenInfo {
  int width = 1080;
  int height = 1920;

  Vec2 size() const { return {width, height}; }
  float aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
  /// The part that nothing covers: all of it, in a window.
  Rect safeArea() const { return {{0, 0}, size()}; }
};

/// The folder above the running program's, where the build puts data/ and generated/.
std::filesystem::path InstallDir();

struct RuntimeConfig {
  /// Searched in order for a resource.
  std::vector<std::filesystem::path> resourceDirs{InstallDir() / "data", InstallDir() / "generated"};
  std::filesystem::path profileDir;
  ScreenInfo screen;
  std::uint64_t seed = 1;
  /// Sets the date at start-up, in milliseconds since 1970 UTC; the system's when absent.
  std::optional<std::int64_t> startUtcMillis;
  /// The text of a JSON object.
  std::string settings = "{}";
  /// Run by a test or the driver: no devices, nothing drawn unasked, the log recorded, and every run the same.
  bool isScripted = false;
};

/// The steps of a frame, in order. A facility joins one when it is first used.
enum class Phase {
  FrameStart,
  Input,
  PhysicsHooks,  // these three repeat for each 0.02 s that has passed
  Physics,
  PhysicsRoutines,
  Interpolation,
  StartHooks,
  UpdateHooks,
  Routines,  // and timed calls
  Tweens,
  Animation,
  Particles,
  LateHooks,
  Layout,
  Draw,
  FrameEndRoutines,
  Destruction,  // and scene changes
  Storage,
};

/// One run of the game. It owns the clock, chance, the scene and every single instance; there is one at a time.
class Runtime {
 public:
  explicit Runtime(RuntimeConfig config);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  /// Ends the game in order: quit hooks, the scene, a last Storage phase, then single instances, newest first.
  ~Runtime();

  static Runtime& Current() { return *current; }
  static bool Exists() { return current != nullptr; }
  /// How many runtimes this process has begun, which tells one game from the next. Any thread may ask.
  static std::uint64_t Begun() { return begun; }
  /// Whether the calling thread is the one that runs the current runtime. Any thread may ask.
  static bool IsOwnThread() { return owner == std::this_thread::get_id(); }

  /// Runs one frame that covers `seconds` of real time.
  void RunFrame(double seconds);
  /// Calls `step` in that phase of every frame for as long as its owner lives.
  void Join(Phase phase, Callback<> step);
  /// Runs one phase outside a frame, as a screenshot does with Layout.
  void RunPhase(Phase phase);

  /// Tells the behaviours that the game went to the background or came back.
  void setPaused(bool paused);
  bool paused() const { return mPaused; }
  /// Asks whoever runs the frames to stop.
  void Quit() { mIsQuitting = true; }
  bool isQuitting() const { return mIsQuitting; }

  const RuntimeConfig& config() const { return mConfig; }
  const Json& settings() const { return *mSettings; }
  Clock& clock() { return mClock; }
  RandomSource& random() { return mRandom; }
  RandomSource& cosmeticRandom() { return mCosmeticRandom; }
  Logger& log() { return mLog; }

  /// This runtime's one T, default-constructed on first use. Main thread only.
  template <class T>
  T& Get() {
    if (T* existing = Find<T>()) return *existing;
    auto made = std::make_shared<T>();
    Adopt(IndexOf<T>(), made);
    return *made;
  }

  /// This runtime's one T; null before its first use.
  template <class T>
  T* Find() const {
    const std::size_t index = IndexOf<T>();
    return index < singles.size() ? static_cast<T*>(singles[index].get()) : nullptr;
  }

  /// Lets go of the one T, so that the next use makes another. Its memory lasts until the frame ends.
  template <class T>
  void Forget() {
    Release(IndexOf<T>());
  }

 private:
  template <class T>
  static std::size_t IndexOf() {
    static const std::size_t index = NextIndex();
    return index;
  }
  static std::size_t NextIndex();
  void Adopt(std::size_t index, std::shared_ptr<void> single);
  void Release(std::size_t index);

  static inline Runtime* current = nullptr;
  static inline std::atomic<std::uint64_t> begun = 0;
  static inline std::atomic<std::thread::id> owner;

  RuntimeConfig mConfig;
  std::unique_ptr<const Json> mSettings;
  Logger mLog;
  Clock mClock;
  RandomSource mRandom;
  RandomSource mCosmeticRandom;
  std::array<std::deque<Callback<>>, static_cast<std::size_t>(Phase::Storage) + 1> steps;
  std::vector<std::shared_ptr<void>> singles;
  std::vector<std::size_t> creationOrder;
  std::vector<std::shared_ptr<void>> forgotten;
  bool mPaused = false;
  bool mIsQuitting = false;
};

/// The current runtime's one T: where services and all "static" state live.
template <class T>
T& Single() {
  return Runtime::Current().Get<T>();
}

inline Clock& Time() { return Runtime::Current().clock(); }
inline const ScreenInfo& Screen() { return Runtime::Current().config().screen; }
/// The chance of the game's rules.
inline RandomSource& Random() { return Runtime::Current().random(); }
/// Chance for looks alone, kept apart so that a changed effect does not change a seeded game.
inline RandomSource& CosmeticRandom() { return Runtime::Current().cosmeticRandom(); }

}  // namespace engine
