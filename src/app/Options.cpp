#include "app/Options.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <random>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/host/Window.h"
#include "engine/storage/ProfileLock.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using engine::Escaped;
using engine::Json;
using engine::Quoted;

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 4096;
constexpr int kUsageStatus = 2;
/// Far more than every key of every section needs.
constexpr std::size_t kLargestSettings = 1 << 20;

/// Where saves live unless --profile says otherwise; empty when the environment names no home.
fs::path DefaultProfile() {
  const auto absolute = [](const char* name) {
    fs::path value = std::getenv(name) ? std::getenv(name) : "";
    return value.is_absolute() ? value : fs::path();
  };
  if (const fs::path dataHome = absolute("XDG_DATA_HOME"); !dataHome.empty()) return dataHome / "zefaro";
  if (const fs::path home = absolute("HOME"); !home.empty()) return home / ".local/share/zefaro";
  return {};
}

/// Refuses a profile that the game could neither make nor open. One that can only be read is taken, and the game then
/// plays unsaved. Nothing is made here: the folder waits until the game starts on it.
void CheckProfile(const fs::path& folder) {
  const auto refuse = [&](std::string_view why) {
    throw UsageError(fmt::format("--profile: {} {}", Quoted(folder.string()), why));
  };
  fs::path existing = fs::absolute(folder);
  std::error_code error;
  fs::file_status status = fs::status(existing, error);
  const bool isThere = status.type() != fs::file_type::not_found;
  while (status.type() == fs::file_type::not_found && existing.has_relative_path()) {
    // A link to nothing cannot be made into a folder: making one does not follow it.
    if (fs::is_symlink(fs::symlink_status(existing, error))) {
      refuse(existing == fs::absolute(folder)
                 ? "cannot be made: it is a link to nothing"
                 : fmt::format("cannot be made: {} is a link to nothing", Quoted(existing.string())));
    }
    existing = existing.parent_path();
    status = fs::status(existing, error);
  }
  if (error) refuse(fmt::format("cannot be made or opened: {}", error.message()));
  const std::string_view failure = isThere ? "cannot be opened" : "cannot be made";
  if (!fs::is_directory(status)) {
    refuse(isThere ? "is not a folder" : fmt::format("cannot be made: {} is not a folder", Quoted(existing.string())));
  }
  if (isThere) {
    const int descriptor = open(existing.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) refuse(fmt::format("{}: {}", failure, std::strerror(errno)));
    close(descriptor);
  } else if (faccessat(AT_FDCWD, existing.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    refuse(fmt::format("{}: {}", failure, std::strerror(errno)));
  }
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

std::uint64_t ParseSeed(const std::string& text) {
  std::uint64_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (error != std::errc{} || end != text.data() + text.size()) {
    throw UsageError(fmt::format("--seed: {} is not a whole number from 0 to {}", Quoted(text),
                                 std::numeric_limits<std::uint64_t>::max()));
  }
  return seed;
}

std::int64_t ParseLocalTime(const std::string& text) {
  std::tm local{};
  const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &local);
  if (!end || *end) throw UsageError("--now: " + Quoted(text) + " is not a time like 2026-01-05T10:00:00");
  local.tm_isdst = -1;
  return std::int64_t{std::mktime(&local)} * 1000;
}

fs::path ShippedSettings() { return engine::InstallDir() / "data/settings.json"; }

/// Reads a settings file whole. Only a regular file of a sensible size is read: a device or a pipe could give text
/// without end, or none ever.
std::string ReadSettingsFile(const fs::path& file) {
  const auto refuse = [&](std::string_view why) {
    throw UsageError(fmt::format("{}: {}", Escaped(file.string()), why));
  };
  // Without blocking, so that opening a pipe that nobody writes to does not wait for a writer.
  const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) refuse(fmt::format("cannot be read: {}", std::strerror(errno)));
  const struct Closer {
    int descriptor;
    ~Closer() { close(descriptor); }
  } closer{descriptor};
  struct stat facts {};
  if (fstat(descriptor, &facts) != 0) refuse(fmt::format("cannot be read: {}", std::strerror(errno)));
  if (S_ISDIR(facts.st_mode)) refuse("is a folder, not a settings file");
  if (!S_ISREG(facts.st_mode)) refuse("is not a regular file");
  const auto tooLarge = [&] {
    refuse(fmt::format("is larger than a settings file can be ({} KiB)", kLargestSettings / 1024));
  };
  if (std::cmp_greater(facts.st_size, kLargestSettings)) tooLarge();
  std::string text(kLargestSettings + 1, '\0');
  std::size_t length = 0;
  while (length < text.size()) {
    const ssize_t got = read(descriptor, text.data() + length, text.size() - length);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) refuse(fmt::format("cannot be read: {}", std::strerror(errno)));
    if (got == 0) break;
    length += static_cast<std::size_t>(got);
  }
  if (length > kLargestSettings) tooLarge();  // it grew while it was read
  text.resize(length);
  return text;
}

/// Where text stops being JSON, as an index into it that may be its end, and why.
struct JsonMistake {
  std::size_t at = 0;
  std::string why;
};

/// Follows text as far as it is JSON, to find its mistake. It tells it in its own words: the library's may quote what
/// it read, which may be a secret such as the developer's passcode.
class MistakeFinder final : public Json::json_sax_t {
 public:
  explicit MistakeFinder(std::string_view text) : text(text) {}

  /// The first mistake; nothing for JSON.
  std::optional<JsonMistake> Find() && {
    Json::sax_parse(text, this);
    const std::optional<std::size_t> tooDeep = engine::WhereNestedTooDeep(text);
    if (tooDeep && (!mistake || *tooDeep < mistake->at)) {
      return JsonMistake{*tooDeep, fmt::format("nested more than {} deep", engine::kDeepestJsonNesting)};
    }
    return mistake;
  }

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override { return Open(true); }
  bool key(string_t&) override {
    isAfterKey = true;
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_array() override { return Close(); }

  /// `bytesRead` counts the byte that showed the mistake, and one more than the text when it ended too soon.
  bool parse_error(std::size_t bytesRead, const std::string&, const nlohmann::detail::exception& error) override {
    const std::size_t last = bytesRead - 1;
    if (error.id == kNumberOverflow) {
      mistake = {last, "number out of range"};
    } else if (last >= text.size()) {
      mistake = {text.size(), "the file ends too soon"};
    } else if (const std::optional<std::size_t> open = StringAround(last)) {
      // A whole string in the wrong place, or a string that the byte spoils.
      mistake = text[last] == '"' ? JsonMistake{*open, Misplaced(*open)} : JsonMistake{last, InString(last)};
    } else {
      // A word is a literal or a number, which ends at the byte or just before it.
      const std::size_t end = IsInWord(text[last]) ? last + 1 : last;
      std::size_t start = end;
      while (start > 0 && IsInWord(text[start - 1])) --start;
      const std::string_view word = text.substr(start, end - start);
      if (!word.empty() && !Json::accept(word)) {
        mistake = {start, NotAWord(word)};
      } else {
        mistake =
            word.empty() || end == last ? JsonMistake{last, Misplaced(last)} : JsonMistake{start, Misplaced(start)};
      }
    }
    return false;
  }

 private:
  static constexpr int kNumberOverflow = 406;

  bool Value() {
    isAfterKey = false;
    return true;
  }
  bool Open(bool isObject) {
    isAfterKey = false;
    containers.push_back(isObject);
    return true;
  }
  bool Close() {
    containers.pop_back();
    return true;
  }

  static bool IsInWord(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
  }

  /// Where the string that holds the byte at `at` opens, if one does. The text before the mistake is sound.
  std::optional<std::size_t> StringAround(std::size_t at) const {
    std::optional<std::size_t> open;
    for (std::size_t i = 0; i < at; ++i) {
      if (open && text[i] == '\\') {
        ++i;
      } else if (text[i] == '"') {
        open = open ? std::nullopt : std::optional(i);
      }
    }
    return open;
  }

  /// What is wrong with the byte at `at`, within a string.
  std::string InString(std::size_t at) const {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (byte(at) < 0x20) return "a control character in a string";
    if (byte(at) >= 0x80 || (at > 0 && byte(at - 1) >= 0x80)) return "a string that is not UTF-8";
    return "a wrong escape in a string";
  }

  static std::string NotAWord(std::string_view word) {
    return word.find_first_of("+-.0123456789") == 0 ? "not a number" : "not a value";
  }

  /// What was wanted where a sound token begins at `start`, told by what comes before it.
  std::string Misplaced(std::size_t start) const {
    const std::size_t before = start == 0 ? std::string_view::npos : text.find_last_not_of(" \t\r\n", start - 1);
    const char previous = before == std::string_view::npos ? '\0' : text[before];
    if (containers.empty()) return previous == '\0' ? "not a value" : "more after the end of the settings";
    const bool isInObject = containers.back();
    if (isInObject && (previous == '{' || previous == ',')) return "not a key";
    if (previous == ':' || previous == '[' || previous == ',') return "not a value";
    if (isAfterKey) return "a colon is missing after a key";
    return isInObject ? "a comma or } is missing" : "a comma or ] is missing";
  }

  std::string_view text;
  std::vector<bool> containers;  ///< Those open, innermost last; true for an object.
  bool isAfterKey = false;
  std::optional<JsonMistake> mistake;
};

Json ParseSettings(std::string_view text, const std::string& source) {
  if (std::optional<Json> settings = engine::ParseJson(text); settings && settings->is_object()) return *settings;
  if (const std::optional<JsonMistake> mistake = MistakeFinder(text).Find()) {
    // Lines and columns count from 1, and the end of the text has a column of its own.
    const std::string_view before = text.substr(0, mistake->at);
    const std::size_t lineStart = before.rfind('\n') + 1;  // 0 on the first line
    throw UsageError(fmt::format("{}: {} at line {}, column {}", Escaped(source), mistake->why,
                                 std::ranges::count(before, '\n') + 1, before.size() - lineStart + 1));
  }
  throw UsageError(Escaped(source) + ": the settings must be a JSON object");
}

}  // namespace

std::string SettingsWith(std::string_view overlay, const std::string& source) {
  const fs::path shipped = ShippedSettings();
  Json settings = ParseSettings(ReadSettingsFile(shipped), shipped);
  const Json changes = ParseSettings(overlay, source);
  for (const auto& [section, value] : changes.items()) {
    if (!settings.contains(section)) throw UsageError(Escaped(source) + ": unknown setting " + Quoted(section));
    // Laid over the shipped one, null would take the whole section away.
    if (!value.is_object()) {
      throw UsageError(fmt::format("{}: the setting {} must be an object, not {}", Escaped(source), Quoted(section),
                                   value.type_name()));
    }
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
  std::optional<std::string> settings, screen, now, seed;

  CLI::App parser{config.isScripted ? "Zefaro without a window: one command a line in, one line of JSON out."
                                    : "Zefaro: tap touching fruits and fill the customers' cups."};
  parser.add_option("--profile", profile, "where saves live")->type_name("DIR")->capture_default_str();
  parser.add_option("--settings", settings, "JSON laid over the shipped settings")->type_name("FILE");
  parser.add_option("--screen", screen, "logical screen [1080x1920]")->type_name("WxH");
  parser.add_option("--scene", options.scene, "first scene")->type_name("NAME")->capture_default_str();
  parser.add_option("--seed", seed, "seed of all chance")->type_name("N");
  if (config.isScripted) parser.add_option("--now", now, "local start time, as 2026-01-05T10:00:00")->type_name("TIME");
  try {
    parser.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(parser.help().c_str(), stdout);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw UsageError(Escaped(error.what()));
  }

  if (profile.empty() && parser.count("--profile") == 0) {
    throw UsageError("neither XDG_DATA_HOME nor HOME names a folder for the saves: give one with --profile DIR");
  }
  if (profile.empty()) throw UsageError("--profile: needs a folder");
  if (settings) {
    const std::string text = ReadSettingsFile(*settings);
    config.settings = SettingsWith(text, *settings);
    options.settingsFile = *settings;
    const Json overlay = ParseSettings(text, *settings);
    for (const auto& [section, value] : overlay.items()) options.sectionsOfSettingsFile.push_back(section);
  } else {
    config.settings = SettingsWith("{}");
  }
  if (screen) config.screen = ParseScreen(*screen);
  if (seed) config.seed = ParseSeed(*seed);
  if (now) config.startUtcMillis = ParseLocalTime(*now);
  if (config.isScripted && !now) config.startUtcMillis = engine::Clock{std::nullopt}.utcMillis();
  CheckProfile(profile);
  config.profileDir = profile;
  return options;
}

int RunProgram(Program program, int argc, const char* const* argv, const std::function<void(const Options&)>& play) {
  const std::string name = fs::path(argv[0]).filename();
  std::optional<Options> options;
  try {
    options = ParseOptions(program, argc, argv);
    if (options) play(*options);
    return EXIT_SUCCESS;
  } catch (const SettingError& error) {
    const bool isInFile = options && std::ranges::count(options->sectionsOfSettingsFile, error.section) > 0;
    const fs::path file = isInFile ? fs::path(options->settingsFile) : ShippedSettings();
    fmt::print(stderr, "{}: {}: {}\n", name, Escaped(file.string()), error.what());
    return kUsageStatus;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", name, error.what());
    const bool isMistake = dynamic_cast<const UsageError*>(&error) ||
                           dynamic_cast<const engine::UnreachableDisplay*>(&error) ||
                           dynamic_cast<const engine::ProfileInUse*>(&error);
    return isMistake ? kUsageStatus : EXIT_FAILURE;
  }
}

}  // namespace app
