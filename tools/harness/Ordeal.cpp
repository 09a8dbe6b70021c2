/*
 * Plays bouts on one profile until the monkey has used up its game time or something is found. In
 * each bout the monkey runs loose, and then the bot has to get on from where it stopped. A runtime
 * may last for several bouts, while the random source, the monkey, the date and the last deeds
 * outlive every restart. Note gathers logged faults after each deed, and a finding ends both the
 * bout and the run.
 */
#include "harness/Ordeal.h"

#include <fmt/format.h>

#include <deque>

#include "app/Launch.h"
#include "app/Options.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Json.h"
#include "engine/host/Screenshot.h"
#include "engine/input/Raycaster.h"
#include "engine/java/Java.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "foundation/tables/ConfigManager.h"
#include "game/props/PropCtrl.h"
#include "harness/Bot.h"
#include "harness/Chance.h"
#include "harness/HostileSdk.h"
#include "harness/Levels.h"
#include "harness/Monkey.h"

using namespace engine;

namespace harness {
namespace {

constexpr std::string_view kShellScene = "ContentShell";

// The name of each sandbox, which ends the name of its modes, and the JSON for it.
constexpr std::pair<std::string_view, std::string_view> kSandboxes[] = {
    {"BothIBU", R"({"hbModel": 0})"},
    {"Both", R"({"hbModel": 0, "isIBU": false})"},
    {"RealIBU", R"({"hbModel": 1})"},
    {"Real", R"({"hbModel": 1, "isIBU": false})"},
    {"VirtualIBU", R"({"hbModel": -1})"},
    {"Virtual", R"({"hbModel": -1, "isIBU": false})"},
    {"White", R"({"channel": "huawei", "isIBU": false})"},
    {"FailingVideos", R"({"videoFails": true})"},
    {"VirtualFailingVideos", R"({"hbModel": -1, "videoFails": true})"},
    {"Hurried", R"({"videoSeconds": 0.2, "frozenTime": 0, "combosPerRedBag": 1, "barriersPerLevel": 3,
                    "gamesBeforeRewardVideos": 0, "nativeAds": true})"},
    {"Stingy", R"({"frozenTime": 20, "dailyVideoCap": 3, "withdrawFails": true})"},
};

// The size that stands here twice is drawn twice as often.
constexpr ScreenInfo kScreens[] = {{1080, 1920}, {1080, 1920}, {1080, 2340}, {1440, 1920}, {720, 1280}, {1080, 2520}};
constexpr std::int64_t kFirstMorning = 1'767'607'200'000;  // 2026-01-05 10:00 UTC
// In milliseconds: 129,600,000, which still fits the int that is drawn.
constexpr int kLongestAbsence = 36 * 3600 * 1000;
constexpr float kLongestBout = 240;
constexpr std::size_t kDeedsTold = 12;

class OrdealRun {
 public:
  explicit OrdealRun(const Ordeal& ordeal) : ordeal(ordeal), chance(ordeal.seed), monkey(chance.Bits()) {}

  Ordeal::Outcome Play() {
    while (outcome.monkeySeconds < ordeal.seconds && outcome.findings.empty()) {
      if (!runtime) Start();
      ++outcome.bouts;
      // The last bout is cut to the time that is left, though its final deed may run a little
      // over.
      LetMonkeyLoose(std::min<double>(chance.Real(5, kLongestBout), ordeal.seconds - outcome.monkeySeconds));
      // The bot is not tried on a game that is quitting. That game, like one in which the bot
      // fails, is always started anew; others are in one case of three.
      const bool canGoOn = !runtime->isQuitting() && LetBotPlayOn();
      if (!canGoOn || OneIn(chance, 3)) Stop();
    }
    if (runtime) Stop();
    return outcome;
  }

 private:
  bool isShell() const { return ordeal.mode.scene == kShellScene; }

  void Start() {
    runtime.emplace(RuntimeConfig{.profileDir = ordeal.profile,
                                  .screen = OneOf(chance, kScreens),
                                  .seed = chance.Bits(),
                                  .startUtcMillis = date,
                                  .settings = app::SettingsWith(ordeal.mode.settings),
                                  .isScripted = true});
    app::Prepare(ordeal.mode.scene);
    // The first use puts it in place, which has to happen before the scene is launched.
    if (ordeal.isSdkHostile) Single<HostileSdk>();
    Single<Scenes>().Launch(ordeal.mode.scene);
    Note(fmt::format("start on {}x{}", Screen().width, Screen().height));
  }

  void Stop() {
    // The clock and the frame count belong to the runtime and must be read before it is reset. The
    // next start is never earlier than this moment, so the profile does not see time run
    // backwards.
    date = Time().utcMillis() + chance.Int(0, kLongestAbsence);
    outcome.frames += Time().frame();
    runtime.reset();
  }

  void LetMonkeyLoose(double seconds) {
    const double start = Time().now();
    SetHostility(true);
    while (Time().now() < start + seconds && !runtime->isQuitting() && outcome.findings.empty()) {
      if (ordeal.isSdkHostile && OneIn(chance, 4)) Single<HostileSdk>().Volunteer();
      Note(monkey.Act());
      ++outcome.deeds;
    }
    SetHostility(false);
    outcome.monkeySeconds += Time().now() - start;
  }

  void SetHostility(bool isOn) {
    if (!ordeal.isSdkHostile) return;
    HostileSdk& sdk = Single<HostileSdk>();
    // Two equal iterators assign an empty range, and an empty repertoire means honesty.
    sdk.repertoire.assign(std::begin(kMischiefs), isOn ? std::end(kMischiefs) : std::begin(kMischiefs));
    sdk.rarity = chance.Int(2, 8);
    sdk.liesToQueries = OneIn(chance, 2);
  }

  bool LetBotPlayOn() {
    const double start = Time().now();
    bool hasPlayedOn = false;
    try {
      isShell() ? GoHome() : PlayOn();
      // This type is an Error too, so its handler has to stand before the general one.
      hasPlayedOn = true;
    } catch (const Bot::OutOfMoves& error) {
      // A move could be bought with a prop, unless the build hides them or their videos are refused.
      const bool arePropsShown = PropCtrl::ButtonOf(E_PropType::Knife)->activeInHierarchy();
      const Json& sandbox = runtime->settings()["sandbox"];
      if (arePropsShown && sandbox["videoFails"] == false) ReportDeadEnd(error);
      // Counted whether or not it was reported. The result stays false, so Play starts the game
      // again.
      ++outcome.boardsWithoutMove;
    } catch (const Error& error) {
      ReportDeadEnd(error);
    }
    outcome.botSeconds += Time().now() - start;
    Note("the bot plays on");
    return hasPlayedOn;
  }

  void GoHome() {
    Bot().LeaveWindowsUntil("the tabs", [] { return ScriptedPointer::Reaches(*Single<World>().Find("tabHome")); });
  }

  // Passes a level to show that the game still works. The level that may be started afterwards is
  // left for the monkey's next bout, unless the game is stopped first.
  void PlayOn() {
    Bot bot;
    bot.PassLevel();
    bot.ReachBoard();
    // The monkey alone would never see the later themes and their barriers.
    const int levels = static_cast<int>(ConfigManager::Instance().csvLevel().size());
    if (OneIn(chance, 2)) StartLevel(chance.Int(0, levels));
  }

  /// Also empties what a scripted run records, which would otherwise grow for hours.
  void Note(std::string deed) {
    // Stored before the faults are taken, so that the list in a report ends with the deed that
    // brought them out.
    lastDeeds.push_back(fmt::format("{:9.2f}  {}", Time().now(), deed));
    if (lastDeeds.size() > kDeedsTold) lastDeeds.pop_front();
    for (const std::string& fault : runtime->log().TakeFaults()) Report(fault);
    runtime->log().TakeLines();
    Single<Java>().calls().Take();
    Audio().TakePlayed();
  }

  void ReportDeadEnd(const Error& error) {
    // Null when no UI lies over the middle.
    const SceneObject* cover = RaycastUi(Screen().size() / 2.0f);
    Report(fmt::format("{}, and the middle of the screen shows {}", error.what(), cover ? cover->Path() : "the board"));
    if (!ordeal.picture.empty()) TakeScreenshot(0.5f).SavePng(ordeal.picture);
  }

  void Report(std::string_view what) {
    outcome.findings.push_back(fmt::format("{}\n{}", what, fmt::join(lastDeeds, "\n")));
  }

  const Ordeal& ordeal;
  // Has to be declared before the monkey, which takes its seed from it: members are initialised in
  // the order of their declaration.
  RandomSource chance;
  Monkey monkey;
  std::optional<Runtime> runtime;
  std::int64_t date = kFirstMorning;
  std::deque<std::string> lastDeeds;
  Ordeal::Outcome outcome;
};

}  // namespace

std::vector<Mode> EveryMode() {
  std::vector<Mode> modes;
  for (const std::string_view build : {"Build51", "Build27"}) {
    for (const auto& [name, sandbox] : kSandboxes) {
      // Doubled braces stand for single ones. Build51 with White becomes Build51White, with the
      // build's type and the sandbox's JSON side by side in one object.
      modes.push_back({fmt::format("{}{}", build, name),
                       fmt::format(R"({{"build": {{"type": "{}"}}, "sandbox": {}}})", build, sandbox)});
    }
  }
  modes.push_back({std::string(kShellScene), "{}", kShellScene});
  return modes;
}

Ordeal::Outcome Ordeal::Run() const { return OrdealRun(*this).Play(); }

}  // namespace harness
