#include "app/Options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <random>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using engine::Json;
using engine::Quoted;

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 4096;
constexpr int kUsageStatus = 2;

fs::path DefaultProfile() {
  const auto variable = [](const char* name) { return fs::path(std::getenv(name) ? std::getenv(name) : ""); };
  const fs::path dataHome = variable("XDG_DATA_HOME");
  return (dataHome.is_absolute() ? dataHome : variable("HOME") / ".local/share") / "zefaro";
}

engine::ScreenInfo ParseScreen(const std::string& text) {
  engine::ScreenInfo screen;
  int length = 0;
  const bool isWhole =
      std::sscanf(text.c_str(), "%4dx%4d%n", &screen.width, &screen.height, &length) == 2 && length == std::ssize(text);
  const auto [shorter, longer] = std::minmax(screen.width, screen.height);
  if (!isWhole || shorter < kSmallestSide || longer > kLargestSide) {
    throw UsageError(
        fmt::format("--screen: {} is not WxH with sides from {} to {}", Quoted(text), kSmallestSide, kLargestSide));
  }
  return screen;
}

std::int64_t ParseLocalTime(const std::string& text) {
  std::tm local{};
  const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &local);
  if (!end || *end) throw UsageError("--now: " + Quoted(text) + " is not a time like 2026-01-05T10:00:00");
  local.tm_isdst = -1;
  return std::int64_t{std::mktime(&local)} * 1000;
}

std::string ReadSettingsFile(const fs::path& file) {
  std::ifstream stream{file};
  if (!stream || fs::is_directory(file)) throw UsageError(file.string() + ": cannot be read");
  return {std::istreambuf_iterator<char>(stream), {}};
}

Json ParseSettings(std::string_view text, const std::string& source) {
  if (std::optional<Json> settings = engine::ParseJson(text); settings && settings->is_object()) return *settings;
  try {
    [[maybe_unused]] const Json again = Json::parse(text);  // only for the place of the mistake
  } catch (const Json::exception& error) {
    const std::string_view message = error.what();
    throw UsageError(source + ":" + std::string(message.substr(message.find(']') + 1)));
  }
  throw UsageError(source + ": the settings must be a JSON object");
}

}  // namespace

std::string SettingsWith(std::string_view overlay, const std::string& source) {
  const fs::path shipped = engine::InstallDir() / "data/settings.json";
  Json settings = ParseSettings(ReadSettingsFile(shipped), shipped);
  const Json changes = ParseSettings(overlay, source);
  for (const auto& [section, value] : changes.items()) {
    if (!settings.contains(section)) throw UsageError(source + ": unknown setting " + Quoted(section));
  }
  settings.merge_patch(changes);
  return engine::WriteJson(settings);
}

std::optional<Options> ParseOptions(Program program, int argc, const char* const* argv) {
  Options options;
  engine::RuntimeConfig& config = options.config;
  config.isScripted = program == Program::Scripted;
  if (!config.isScripted) config.seed = std::random_device{}();
  std::string profile = DefaultProfile();
  std::optional<std::string> settings, screen, now;

  CLI::App parser{config.isScripted ? "Zefaro without a window: one command a line in, one line of JSON out."
                                    : "Zefaro: tap touching fruits and fill the customers' cups."};
  parser.add_option("--profile", profile, "where saves live")->type_name("DIR")->capture_default_str();
  parser.add_option("--settings", settings, "JSON laid over the shipped settings")->type_name("FILE");
  parser.add_option("--screen", screen, "logical screen [1080x1920]")->type_name("WxH");
  parser.add_option("--scene", options.scene, "first scene")->type_name("NAME")->capture_default_str();
  parser.add_option("--seed", config.seed, "seed of all chance")->type_name("N");
  if (config.isScripted) parser.add_option("--now", now, "local start time, as 2026-01-05T10:00:00")->type_name("TIME");
  try {
    parser.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(parser.help().c_str(), stdout);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw UsageError(error.what());
  }

  if (profile.empty()) throw UsageError("--profile: needs a folder");
  config.profileDir = profile;
  config.settings = settings ? SettingsWith(ReadSettingsFile(*settings), *settings) : SettingsWith("{}");
  if (screen) config.screen = ParseScreen(*screen);
  if (now) config.startUtcMillis = ParseLocalTime(*now);
  if (config.isScripted && !now) config.startUtcMillis = engine::Clock{std::nullopt}.utcMillis();
  return options;
}

int RunProgram(Program program, int argc, const char* const* argv, const std::function<void(const Options&)>& play) {
  try {
    if (const std::optional<Options> options = ParseOptions(program, argc, argv)) play(*options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", fs::path(argv[0]).filename().string(), error.what());
    return dynamic_cast<const UsageError*>(&error) ? kUsageStatus : EXIT_FAILURE;
  }
}

}  // namespace app
