// Puts the game through one ordeal after another. The seed picks the mode, so a seed alone repeats a finding.

#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "harness/Ordeal.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  const std::vector<harness::Mode> modes = harness::EveryMode();
  std::uint64_t firstSeed = 0;
  // One round for each mode: that many seeds in a row meet every remainder once, whichever seed
  // comes first.
  std::size_t rounds = modes.size();
  double minutes = 10;
  bool isSdkHostile = false;
  std::string pictures;

  CLI::App parser{"Taps, drags, pauses and resizes at random, and reports faults and dead ends."};
  parser.add_option("--seed", firstSeed, "of the first round; each round takes the next")->capture_default_str();
  parser.add_option("--rounds", rounds, "each in the next mode")->capture_default_str();
  parser.add_option("--minutes", minutes, "of game time under the monkey in each round")->capture_default_str();
  parser.add_flag("--hostile", isSdkHostile, "with an SDK that tampers with its answers");
  parser.add_option("--pictures", pictures, "where to write SEED.png for a dead end")->check(CLI::ExistingDirectory);
  CLI11_PARSE(parser, argc, argv);

  // The process number keeps runs that go on side by side out of each other's profile.
  const fs::path profile = fs::temp_directory_path() / fmt::format("zefaro-monkey-{}", getpid());
  int failures = 0;
  for (std::uint64_t seed = firstSeed; seed < firstSeed + rounds; ++seed) {
    // The option is in minutes and the ordeal counts in seconds, so the default of 10 becomes 600.
    harness::Ordeal ordeal{modes[seed % modes.size()], seed, minutes * 60, isSdkHostile, profile};
    if (!pictures.empty()) ordeal.picture = fs::path(pictures) / fmt::format("{}.png", seed);
    fmt::print("seed {} {}: ", seed, ordeal.mode.name);
    std::fflush(stdout);  // a sanitizer's report ends the program

    // Each round starts without a profile. What an earlier round left there would otherwise make
    // the outcome depend on more than the seed.
    fs::remove_all(profile);
    const harness::Ordeal::Outcome outcome = ordeal.Run();
    fmt::print("monkey {:.0f} s, bot {:.0f} s, {} frames, {} deeds, {} bouts, {} without a move\n",
               outcome.monkeySeconds, outcome.botSeconds, outcome.frames, outcome.deeds, outcome.bouts,
               outcome.boardsWithoutMove);
    // Only the first finding is printed, and a round adds at most one to `failures`, however many
    // it has.
    if (!outcome.findings.empty()) fmt::print("FOUND {}\n", outcome.findings.front());
    failures += !outcome.findings.empty();
  }
  fs::remove_all(profile);
  // With no rounds at all this is a success too.
  return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
