#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace harness {

/// One way in which the program can be set up.
struct Mode {
  std::string name;
  /// JSON to lay over the shipped settings.
  std::string settings;
  std::string_view scene = "Loading";
};

/// The reward models with and without IBU, the white channel and the troubled sandboxes, in both builds; then the
/// content shell.
std::vector<Mode> EveryMode();

/// The monkey's stay on one profile. It comes in bouts: after each the bot must play on from wherever the monkey has
/// left the game, and now and then the game is started again on another day and another screen.
struct Ordeal {
  struct Outcome {
    /// Faults logged and dead ends, each with the deeds that led to it. The first bout with any is the last.
    std::vector<std::string> findings;
    /// Of game time.
    double monkeySeconds = 0;
    double botSeconds = 0;
    std::int64_t frames = 0;
    int deeds = 0;
    int bouts = 0;
    /// Bouts after which the board had no move, and no prop was to be had. The game is then started again.
    int boardsWithoutMove = 0;
  };

  /// No other runtime may be running.
  Outcome Run() const;

  Mode mode;
  std::uint64_t seed = 1;
  /// Of game time under the monkey.
  double seconds = 60;
  /// Whether a HostileSdk joins in. It turns honest when the bot takes over.
  bool isSdkHostile = false;
  /// An empty folder.
  std::filesystem::path profile;
  /// Where to write a picture of a dead end; none when empty.
  std::filesystem::path picture{};
};

}  // namespace harness
