#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Error.h"
#include "engine/core/Runtime.h"

namespace app {

/// A bad option or settings file. The programs end with status 2 on it.
class UsageError : public engine::Error {
 public:
  using Error::Error;
};

/// What the command line asks for.
struct Options {
  engine::RuntimeConfig config;
  std::string scene = "Loading";
};

/// A scripted program also takes --now, and without --seed always plays the same game.
enum class Program { Windowed, Scripted };

/// Nothing when only the help was asked for, which is then printed. Throws UsageError.
std::optional<Options> ParseOptions(Program program, int argc, const char* const* argv);

/// The settings in data/ with a JSON object laid over them. `source` names it in a message. Throws UsageError.
std::string SettingsWith(std::string_view overlay, const std::string& source = "settings");

/// The body of a `main`: parses the options, plays, and turns a failure into one line and an exit status.
int RunProgram(Program program, int argc, const char* const* argv, const std::function<void(const Options&)>& play);

}  // namespace app
