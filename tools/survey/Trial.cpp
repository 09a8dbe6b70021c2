/*
 * Plays one game from launch to the end of its level and writes the outcome into the trial it is
 * given. Play sets up the runtime and catches the standard exceptions that PlayInRuntime throws,
 * so a failed game comes back as text in its trouble.
 */
#include "survey/Trial.h"

#include <unistd.h>

#include "app/Launch.h"
#include "app/Options.h"
#include "engine/core/Error.h"
#include "engine/core/Runtime.h"
#include "game/App.h"
#include "game/level/GameData.h"
#include "game/save/DataManager.h"
#include "harness/Bot.h"
#include "harness/Levels.h"
#include "survey/PieceWatch.h"

using namespace engine;

namespace survey {
namespace {

constexpr std::string_view kWhiteChannel = R"({"sandbox": {"channel": "huawei", "isIBU": false}})";
constexpr float kSecondsPerMove = 1.5f;

void PlayInRuntime(Trial& trial) {
  app::Launch("Loading");
  harness::Bot bot{kSecondsPerMove};
  bot.ReachBoard();
  harness::StartLevel(trial.level);
  bot.ReachBoard();

  const double start = Time().now();
  PieceWatch watch;
  bot.PlayUntil("the end of the level", [&] {
    watch.Look();
    return App::GameData().lv() != trial.level;
  });
  trial.taps = bot.boardTaps();
  trial.seconds = static_cast<float>(Time().now() - start);
  trial.stars = App::DataManager().GetStarByLv(trial.level);
  trial.wasStuck = bot.propsForWantOfMove() > 0;
  // Thrown only after the figures are stored, so a game with a logged fault keeps them.
  for (const std::string& fault : Runtime::Current().log().TakeFaults()) throw Error(fault);
}

}  // namespace

void Play(Trial& trial) {
  RuntimeConfig config;
  config.profileDir = std::filesystem::temp_directory_path() / fmt::format("zefaro-survey-{}", getpid());
  // Keeps the games of different seeds apart: were mMaxLv 100, seed 2 on level 7 would give 207.
  config.seed = trial.seed * GameData::mMaxLv + trial.level;
  config.isScripted = true;

  std::string trouble;
  try {
    config.settings = app::SettingsWith(kWhiteChannel);
    const Runtime runtime{config};
    PlayInRuntime(trial);
  } catch (const std::exception& error) {
    trouble = error.what();
  }
  std::filesystem::remove_all(config.profileDir);
  // The default text goes only now, so a process that dies earlier leaves it standing. The copy
  // stops at 199 characters, which keeps a zero at the end.
  trial.trouble = {};
  trouble.copy(trial.trouble.data(), trial.trouble.size() - 1);
}

}  // namespace survey
