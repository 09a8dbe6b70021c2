#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Runtime.h"

namespace app {

/// A bad option or settings file. The programs end with status 2 on it.
class UsageError : public engine::Error {
 public:
  using Error::Error;
};

/// A setting that the game cannot use, found once the settings are read. The programs name the file that it is in.
class SettingError : public UsageError {
 public:
  SettingError(std::string section, const std::string& what) : UsageError(what), section(std::move(section)) {}

  std::string section;
};

/// What the command line asks for.
struct Options {
  engine::RuntimeConfig config;
  std::string scene = "Loading";
  /// The file of --settings, and the sections of the settings that it sets.
  std::string settingsFile;
  std::vector<std::string> sectionsOfSettingsFile;
};

/// A scripted program also takes --now, and without --seed always plays the same game.
enum class Program { Windowed, Scripted };

/// Nothing when only the help was asked for, which is then printed. Throws UsageError.
std::optional<Options> ParseOptions(Program program, int argc, const char* const* argv);

/// The settings in data/ with a JSON object laid over them. `source` names it in a message. Throws UsageError.
std::string SettingsWith(std::string_view overlay, const std::string& source = "settings");

/// The body of a `main`: parses the options, plays, and turns a failure into one line and an exit status: 2 for a bad
/// option or setting, a profile that another game is using and a display that nobody serves, 1 for the rest. A
/// SettingError is told with the file that holds its section.
int RunProgram(Program program, int argc, const char* const* argv, const std::function<void(const Options&)>& play);

}  // namespace app
