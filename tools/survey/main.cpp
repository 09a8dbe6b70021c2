/*
 * Builds the list of games from the options, has them played, prints the table and exits with
 * failure if there is any problem. The levels as a whole are judged only when no single game had
 * trouble.
 */
#include <CLI/CLI.hpp>

#include "levels/Plan.h"
#include "survey/Findings.h"
#include "survey/Workers.h"

int main(int argc, char** argv) try {
  int seeds = 3, every = 1, bandSize = 20;
  std::pair<int, int> range{0, levels::kLevelCount - 1};
  CLI::App parser{"Lets the bot play the levels, and tells how they went. Fails when they fall short."};
  parser.add_option("--seeds", seeds, "games a level")->check(CLI::PositiveNumber)->capture_default_str();
  parser.add_option("--levels", range, "the first and the last level")->check(CLI::Range(range.first, range.second));
  parser.add_option("--every", every, "plays only every Nth of them")->check(CLI::PositiveNumber);
  parser.add_option("--band", bandSize, "levels a row of the table")->check(CLI::PositiveNumber)->capture_default_str();
  CLI11_PARSE(parser, argc, argv);

  std::vector<survey::Trial> trials;
  // The range may be given backwards: 30 and 10 play levels 10 to 30.
  const auto [first, last] = std::minmax(range.first, range.second);
  for (int level = first; level <= last; level += every) {
    // The seeds of a level stay together and the levels rise, which the bands of the table rely
    // on.
    for (int seed = 1; seed <= seeds; ++seed) trials.push_back({.level = level, .seed = seed});
  }
  survey::PlayAll(trials);

  fmt::print("{}", survey::Table(trials, bandSize));
  std::vector<std::string> problems = survey::Troubles(trials);
  // A full survey has as many games of every level as there are seeds, so a narrower range or a
  // step above 1 misses this count and skips the judgement.
  if (problems.empty() && std::ssize(trials) == seeds * levels::kLevelCount) problems = survey::Deviations(trials);
  for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
  return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "zefaro-survey: {}\n", error.what());
  return EXIT_FAILURE;
}
