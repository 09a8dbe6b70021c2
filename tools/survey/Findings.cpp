/*
 * Turns finished games into a Markdown table and into lines of complaint; no lines means no
 * complaint. The table and the deviations rest on means over bands of neighbouring levels, while
 * troubles are read game by game. Bands are views into the caller's trials, so they must not
 * outlive them.
 */
#include "survey/Findings.h"

#include "levels/Generator.h"

namespace survey {
namespace {

constexpr int kJudgedBandSize = 20;
constexpr float kMostStuckShare = 0.02f;
/// Chance alone moves a band by up to half of this on a single seed.
constexpr float kMostShareOffPlan = 0.2f;
constexpr float kLongestFirstLevel = 60;
constexpr int kFirstLevels = 5;

using Band = std::span<const Trial>;

// A band ends where level / size changes, not after size trials: with size 20, levels 15 to 45
// give 15-19, 20-39 and 40-45. No band is ever empty, so Mean can divide by its size.
std::vector<Band> Bands(std::span<const Trial> trials, int size) {
  std::vector<Band> bands;
  while (!trials.empty()) {
    const auto isLater = [&](const Trial& trial) { return trial.level / size != trials.front().level / size; };
    bands.emplace_back(trials.begin(), std::ranges::find_if(trials, isLater));
    trials = trials.subspan(bands.back().size());
  }
  return bands;
}

float Mean(Band band, const auto& figure) {
  float sum = 0;
  for (const Trial& trial : band) sum += static_cast<float>(std::invoke(figure, trial));
  return sum / static_cast<float>(band.size());
}

float PlannedTaps(const Trial& trial) { return levels::PlannedTaps(trial.level); }

std::string NameOf(Band band) { return fmt::format("{}-{}", band.front().level, band.back().level); }

}  // namespace

std::string Table(std::span<const Trial> trials, int bandSize) {
  std::string table =
      "| levels | planned taps | taps | seconds | longest | stars | stuck |\n|---|---|---|---|---|---|---|\n";
  for (const Band band : Bands(trials, bandSize)) {
    table += fmt::format("| {} | {:.0f} | {:.0f} | {:.0f} | {:.0f} | {:.2f} | {} of {} |\n", NameOf(band),
                         Mean(band, PlannedTaps), Mean(band, &Trial::taps), Mean(band, &Trial::seconds),
                         std::ranges::max(band, {}, &Trial::seconds).seconds, Mean(band, &Trial::stars),
                         std::ranges::count_if(band, &Trial::wasStuck), band.size());
  }
  return table;
}

std::vector<std::string> Troubles(std::span<const Trial> trials) {
  std::vector<std::string> lines;
  for (const Trial& trial : trials) {
    const std::string_view trouble = trial.trouble.data();
    if (!trouble.empty()) lines.push_back(fmt::format("level {}, seed {}: {}", trial.level, trial.seed, trouble));
  }
  return lines;
}

std::vector<std::string> Deviations(std::span<const Trial> trials) {
  std::vector<std::string> lines;
  // The mean of a flag is the share of games that have it: 7 stuck games of 300 make 0.023, over
  // the limit, and 5 make 0.017. The trials must not be empty, since front() below needs a band.
  if (Mean(trials, &Trial::wasStuck) > kMostStuckShare) lines.emplace_back("too many games ran out of moves");
  if (std::ranges::max(Bands(trials, kFirstLevels).front(), {}, &Trial::seconds).seconds > kLongestFirstLevel) {
    lines.emplace_back("one of the first levels took over a minute");
  }
  for (const Band band : Bands(trials, kJudgedBandSize)) {
    // A mean of 25 taps against 20 planned is off by 0.25 and gets a line; 17 taps are off by 0.15
    // and pass.
    if (std::abs(Mean(band, &Trial::taps) / Mean(band, PlannedTaps) - 1) > kMostShareOffPlan) {
      lines.push_back(fmt::format("levels {} are off the plan's curve", NameOf(band)));
    }
  }
  return lines;
}

}  // namespace survey
