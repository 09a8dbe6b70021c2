/*
 * Feeds every target its corpus and a fixed number of mutants made from it, and fails on the first
 * input that throws. The random source starts from a constant seed, so an unchanged corpus gives
 * the same inputs on each run.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "fuzz_support/Mutations.h"
#include "fuzz_support/Target.h"

namespace fuzz {

// GoogleTest builds the test names from this text, so a target's name must be valid within one.
void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }

namespace {

namespace fs = std::filesystem;

constexpr int kMutants = 1500;
constexpr int kMostChanges = 4;

/// The seeds, and every input that once broke the target.
std::vector<std::string> ReadCorpus(const Target& target) {
  // Directory order is unspecified; the set sorts the files, which keeps the mutants repeatable.
  const std::set<fs::path> files{fs::directory_iterator(fs::path(ZEFARO_CORPUS) / target.name), {}};
  std::vector<std::string> inputs;
  for (const fs::path& file : files) inputs.push_back((std::stringstream() << std::ifstream(file).rdbuf()).str());
  return inputs;
}

using Fuzzed = testing::TestWithParam<Target>;

TEST_P(Fuzzed, TheCorpusAndItsMutantsBreakNothing) {
  std::vector<std::string> inputs = ReadCorpus(GetParam());
  const int seeds = static_cast<int>(inputs.size());
  ASSERT_GT(seeds, 0);
  engine::RandomSource chance{1};
  for (int i = 0; i < kMutants; ++i) {
    std::string mutant = inputs[i % seeds];
    // Int leaves out its upper bound, so the loop makes one to four changes.
    for (int changes = chance.Int(0, kMostChanges); changes >= 0; --changes) {
      Mutate(mutant, inputs[chance.Int(0, seeds)], chance);
    }
    inputs.push_back(std::move(mutant));
  }

  Runner runner{GetParam()};
  for (const std::string& input : inputs) ASSERT_NO_THROW(runner.Feed(input)) << testing::PrintToString(input);
}

INSTANTIATE_TEST_SUITE_P(Each, Fuzzed, testing::ValuesIn(Targets().begin(), Targets().end()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace fuzz
