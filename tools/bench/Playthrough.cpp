/*
 * Runs the game inside this process in frames of fixed length and times each one. The constructor
 * hooks into two phases of the runtime: the start of a frame resets the watch, and EndFrame reads
 * it and hands the time to onFrame. Levels and windows are played through by the bot, while Wait
 * steps the runtime directly. Most methods end on an open board, from which the next can go on.
 */
#include "bench/Playthrough.h"

#include "app/Launch.h"
#include "app/Options.h"
#include "engine/audio/Mixer.h"
#include "engine/host/Offscreen.h"
#include "engine/physics/Body.h"
#include "engine/render/SceneView.h"
#include "engine/scene/World.h"
#include "game/App.h"
#include "game/level/GameData.h"
#include "harness/Levels.h"
#include "harness/Windows.h"

using namespace engine;

namespace bench {
namespace {

constexpr float kWindowScale = 0.5f;
constexpr double kFrameSeconds = 1 / 60.0;
constexpr std::int64_t kMondayMorning = 1'767'607'200'000;  // 2026-01-05 10:00 UTC
constexpr std::array kRunStarts{0, 48, 96, 144, 192};
constexpr int kLevelsInARun = 4;
constexpr float kLongestEffect = 5;

RuntimeConfig ConfigFor(const FreshProfile& profile) {
  return {.profileDir = profile.path(),
          .startUtcMillis = kMondayMorning,
          .settings = app::SettingsWith("{}"),
          .isScripted = true};
}

bool IsMoving(const Body* body) { return body->bodyType() == BodyType::Dynamic && body->isAwake(); }

}  // namespace

// The profile is declared before the runtime, so its folder is there when the configuration is
// made and is removed only after the runtime is gone.
Playthrough::Playthrough() : runtime(ConfigFor(profile)) {
  runtime.Join(Phase::FrameStart, {&frameOwner, [this] { frameWatch = {}; }});
  Single<SceneView>().pixelDensity = kWindowScale;
  Single<SceneView>().BuildEveryFrame();
  app::Launch(app::Options{}.scene);
  runtime.Join(Phase::Storage, {&frameOwner, [this] { EndFrame(); }});
  bot.ReachBoard();
}

// Only the first level of a run is jumped to; five starts with four levels each make 20.
void Playthrough::PlayTour(const std::function<void()>& afterLevel) {
  for (const int first : kRunStarts) {
    JumpTo(first);
    for (int i = 0; i < kLevelsInARun; ++i) {
      PassLevel();
      afterLevel();
    }
  }
}

void Playthrough::PassLevel() {
  bot.PassLevel();
  bot.ReachBoard();
  // Checked after each level, so that a fault stops the measurement close to where it arose. The
  // first one is thrown.
  for (const std::string& fault : runtime.log().TakeFaults()) throw Error(fault);
}

void Playthrough::SeeEveryWindow() {
  for (const std::string& type : harness::WindowTypes()) {
    const Ref<SceneObject> window = harness::ShowWindow(type);
    // A window may be destroyed or merely hidden when it closes, and either counts as left.
    bot.LeaveWindowsUntil("the end of " + type, [&] { return !window || !window->activeInHierarchy(); });
    bot.ReachBoard();
  }
}

void Playthrough::JumpTo(int level) {
  // A level already in play is left as it stands, not started afresh.
  if (level == App::GameData().lv()) return;
  harness::StartLevel(level);
  bot.ReachBoard();
}

void Playthrough::Settle() {
  // Bodies tell when they are at rest but effects do not, so those get a fixed time afterwards.
  bot.LeaveWindowsUntil("a resting board",
                        [] { return std::ranges::none_of(Single<World>().FindComponents<Body>(), IsMoving); });
  Wait(kLongestEffect);
}

void Playthrough::Wait(float seconds) {
  // This is game time, in whole frames: 0.02 seconds takes two.
  for (double time = 0; time < seconds; time += kFrameSeconds) runtime.RunFrame(kFrameSeconds);
}

double Playthrough::Paint() {
  Offscreen& offscreen = Single<Offscreen>();
  const Stopwatch watch;
  offscreen.Paint(Single<SceneView>().list(), kWindowScale);
  return watch.seconds();
}

void Playthrough::EndFrame() {
  // Read before the callback runs, so that whatever it does, such as painting, stays out of the
  // frame's time.
  const double seconds = frameWatch.seconds();
  if (onFrame) onFrame(seconds);
  // Only a scripted run keeps these, and they would pile up.
  runtime.log().TakeLines();
  Audio().TakePlayed();
}

}  // namespace bench
