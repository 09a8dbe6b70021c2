/*
 * Plays the game and sets what it costs beside a floor. The floor is bare work of the same kind,
 * or, for scaling and endurance, the game itself with fewer objects or at an earlier time. Apart
 * from the start, each measurement makes its own Playthrough, hangs a callback on its onFrame and
 * then drives it, so samples pile up while levels are passed or time goes by. They are then
 * reduced to entries in the report.
 */
#include "bench/Figures.h"

#include <set>

#include "allocations/Allocations.h"
#include "bench/Floors.h"
#include "bench/Playthrough.h"
#include "engine/core/Json.h"
#include "engine/render/SceneView.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/tables/ConfigManager.h"
#include "game/App.h"
#include "game/level/GameData.h"
#include "reward/economy/FRBConfig.h"
#include "widgets/motion/Rotators.h"

using namespace engine;
using harness::Bot;

namespace bench {
namespace {

constexpr double kMillis = 1000;
constexpr int kStarts = 15;
// The worst frame is read at this percentile and not as the maximum, so that one hiccup of the
// machine does not decide it.
constexpr double kWorstShare = 0.999;
constexpr float kIdleSeconds = 60;

/// Painting every frame would take many minutes. Fewer make no figure better: a texture is read as often, and is kept
/// for longer.
constexpr int kFramesPerPaint = 10;

double Rounded(double value) { return std::round(value * 1000) / 1000; }

// The ratio comes from the unrounded values: 0.0004 against 0.0002 is listed as 0 and 0, yet with
// a ratio of 2.
Json Figure(double ours, double floor) {
  return {{"ours", Rounded(ours)}, {"floor", Rounded(floor)}, {"ratio", Rounded(ours / floor)}};
}

bool IsPaintedFrame() { return Time().frame() % kFramesPerPaint == 0; }

// The callback goes first, since one that appends to samples would be counted as well. The counter
// belongs to the calling thread, so what other threads allocate is left out.
double IdleAllocationsPerFrame(Playthrough& game) {
  game.onFrame = nullptr;
  game.Settle();
  // Not at rest while a chance to withdraw counts down: when it runs out, the record is saved and a label changes.
  game.Wait(RBSDKWrapper::FRBConfig::extraInterval);
  const std::size_t before = AllocationCount();
  const auto firstFrame = Time().frame();
  game.Wait(kIdleSeconds);
  return static_cast<double>(AllocationCount() - before) / static_cast<double>(Time().frame() - firstFrame);
}

/// Fills `root` with spinning fruits, each a renderer and a behaviour with a hook in every frame.
void AddSpinners(SceneObject& root, int count) {
  for (int i = 0; i < count; ++i) {
    SceneObject& spinner = SceneObject::Create("spinner", &root);
    // Ten columns by eight rows: number 25 lands at 0.5, 2. From number 80 on the places repeat,
    // so a larger count piles up on the same area and does not spread further.
    spinner.transform().setLocalPosition({static_cast<float>(i % 10) - 4.5f, static_cast<float>(i / 10 % 8), 0});
    spinner.Add<SpriteRenderer>().setSprite(Sprite::Load("fruits/101"));
    spinner.Add<BhvRotate>().angle = {0, 0, 90};
  }
}

}  // namespace

// Throughout, ours and the floor take turns, so that whatever else the machine does weighs on both.

void MeasureStart(Json& report) {
  Samples ours, floor;
  for (int i = 0; i < kStarts; ++i) {
    // Made anew in each round and removed at its end, so no start finds a record that an earlier
    // one saved.
    const FreshProfile profile;
    ours.push_back(RunToFirstFrame({"zefaro", "--profile", profile.path()}).seconds);
    floor.push_back(BareWindow().seconds);
  }
  report["start"] = Figure(Median(ours) * kMillis, Median(floor) * kMillis);
}

void MeasureDrawing(Json& report) {
  Samples ours, floor;
  Playthrough game;
  // The time handed in covers the frame without painting, so painting is added to it. A due frame
  // is painted even while the board is not open, though it then gives no sample; what it takes in
  // memory still counts towards the peak below.
  game.onFrame = [&](double seconds) {
    if (!IsPaintedFrame()) return;
    seconds += game.Paint();
    if (Bot::IsBoardOpen()) ours.push_back(seconds);
  };
  game.PlayTour([&] { floor.push_back(BareDrawSeconds()); });
  report["draw"] = Figure(Mean(ours) * kMillis, Mean(floor) * kMillis);
  report["memory"] = Figure(PeakMegabytes(), BareWindow().peakMegabytes);
}

void MeasureFrames(Json& report) {
  Samples all, inPlay, floor;
  std::size_t drawCalls = 0, drawCallsWithWindows = 0;
  Playthrough game;
  // The worst frame and the larger count of draw calls take in every frame of the tour, windows
  // included; the mean and the smaller count take only those with the board open.
  game.onFrame = [&](double seconds) {
    all.push_back(seconds);
    const std::size_t calls = Single<SceneView>().list().batches().size();
    drawCallsWithWindows = std::max(drawCallsWithWindows, calls);
    if (!Bot::IsBoardOpen()) return;
    inPlay.push_back(seconds);
    drawCalls = std::max(drawCalls, calls);
  };
  game.PlayTour([&] { floor.push_back(BareStepSeconds()); });
  report["frame"] = Figure(Mean(inPlay) * kMillis, Mean(floor) * kMillis);
  report["worstFrame"] = Figure(Percentile(all, kWorstShare) * kMillis, Mean(floor) * kMillis);
  report["drawCalls"] = drawCalls;
  report["drawCallsWithWindows"] = drawCallsWithWindows;
  // Has to follow the tour, as it removes the callback that gathers the samples.
  report["idleAllocations"] = IdleAllocationsPerFrame(game);
}

void MeasureScaling(Json& report) {
  constexpr int kFew = 250, kMany = 2000;
  constexpr double kThousand = 1000;
  constexpr float kTimedSeconds = 10;
  Playthrough game;
  game.Settle();
  Samples frames;
  game.onFrame = [&](double seconds) { frames.push_back(seconds); };
  const auto meanFrame = [&] {
    game.Wait(1);  // for whatever the change set off
    frames.clear();
    game.Wait(kTimedSeconds);
    return Mean(frames);
  };

  // Each against a frame without them just before, as the board goes on settling.
  const auto added = [&](int count, bool active) {
    // Gives the mean frame with and without the spinners, in seconds. The root is destroyed before
    // returning, so that the next pair starts without them.
    const double without = meanFrame();
    SceneObject& root = SceneObject::Create("spinners");
    AddSpinners(root, count);
    if (!active) {
      for (SceneObject* spinner : root.children()) spinner->SetActive(false);
    }
    const double with = meanFrame();
    root.Destroy();
    return std::pair{with, without};
  };
  // For example, 2000 spinners that lengthen a frame from 3 to 5 milliseconds cost 1 millisecond
  // per thousand.
  const auto perThousand = [&](int count) {
    const auto [with, without] = added(count, true);
    return (with - without) / count * kThousand * kMillis;
  };
  const double few = perThousand(kFew), many = perThousand(kMany);
  const auto [hidden, bare] = added(kMany, false);
  // A ratio near 1 means that the cost grows in step with the count; well above 1, it grows
  // faster.
  report["perThousandActiveObjects"] = Figure(many, few);
  report["inactiveObjects"] = Figure(hidden * kMillis, bare * kMillis);
}

void MeasureEndurance(Json& report) {
  Playthrough game;
  game.onFrame = [&](double) {
    // One frame in a hundred is painted here, as this plays through the whole table.
    if (Time().frame() % (kFramesPerPaint * kFramesPerPaint) == 0) game.Paint();
  };
  // Both readings are taken on the same board at rest, so that a difference comes from what was
  // played in between.
  const auto sizesOnFirstBoard = [&] {
    game.JumpTo(0);
    game.Settle();
    return std::pair{static_cast<double>(LiveObjectCount()), ResidentMegabytes()};
  };

  // Windows and themes are gone through before the first reading, so that what they load once and
  // keep is not taken for growth.
  game.SeeEveryWindow();
  std::set<int> seenThemes;
  for (int level = 0; level < GameData::mMaxLv; ++level) {
    // The insertion fails for a theme already seen, which leaves one level for each theme.
    if (!seenThemes.insert(App::ConfigManager().GetTargetLevelConfig(level)->themeId).second) continue;
    game.JumpTo(level);
    game.PassLevel();
  }
  const auto [objectsBefore, residentBefore] = sizesOnFirstBoard();
  for (int level = 0; level < GameData::mMaxLv; ++level) game.PassLevel();
  const auto [objects, resident] = sizesOnFirstBoard();
  report["liveObjects"] = Figure(objects, objectsBefore);
  report["resident"] = Figure(resident, residentBefore);
}

}  // namespace bench
