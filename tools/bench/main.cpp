/*
 * Runs the chosen measures in the order given, each adding to one shared JSON report. The report
 * is printed after the last has returned, so one that throws leaves a message on stderr and no
 * report.
 */
#include <CLI/CLI.hpp>

#include "bench/Figures.h"
#include "engine/core/Json.h"

int main(int argc, char** argv) try {
  const std::map<std::string, void (*)(engine::Json&)> measures{{"start", bench::MeasureStart},
                                                                {"drawing", bench::MeasureDrawing},
                                                                {"frames", bench::MeasureFrames},
                                                                {"scaling", bench::MeasureScaling},
                                                                {"endurance", bench::MeasureEndurance}};
  // Names on the command line replace this list; endurance runs only when named.
  std::vector<std::string> chosen{"start", "drawing", "frames", "scaling"};
  CLI::App parser{"Measures the game against what the same machine does with no game in the way."};
  parser.add_option("measures", chosen, "what to measure")->check(CLI::IsMember(measures))->capture_default_str();
  CLI11_PARSE(parser, argc, argv);

  engine::Json report;
  // The parser has already checked the names against the same map, so the lookup finds each.
  for (const std::string& name : chosen) measures.at(name)(report);
  fmt::print("{}\n", report.dump(2));
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "zefaro-bench: {}\n", error.what());
  return EXIT_FAILURE;
}
