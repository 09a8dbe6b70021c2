/*
 * Tests how the command line, the settings file and the profile folder become Options, and how
 * mistakes in them are told. Parse calls the parser alone, so a mistake shows as a UsageError;
 * RunDriver goes through RunProgram, so it shows as a status and text on standard error. Settings
 * with wrong values are found only once a Runtime and Check have seen them, which is why those
 * tests pass a body to RunDriver. Files and folders are made below a TempDir, and several tests
 * check at the end that parsing left nothing behind.
 */
#include "app/Options.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <limits>

#include "app/Environment.h"
#include "app/Launch.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"
#include "support/DiskTroubles.h"
#include "support/EngineTest.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

Options Parse(std::vector<const char*> arguments, Program program = Program::Scripted) {
  // The parser expects the program's name first, as main would receive it.
  arguments.insert(arguments.begin(), "zefaro");
  return ParseOptions(program, static_cast<int>(arguments.size()), arguments.data()).value();
}

/// What a program said on standard error, and its exit status.
struct Outcome {
  int status = 0;
  std::string said;
};

/// Runs `play` as the body of zefaro-drive with these options, or of the windowed game, whose log is not kept.
Outcome RunDriver(std::vector<const char*> arguments, const std::function<void(const Options&)>& play,
                  Program program = Program::Scripted) {
  arguments.insert(arguments.begin(), "zefaro-drive");
  testing::internal::CaptureStderr();
  // Runs between the start and the end of the capture, so the text is that of this run alone.
  const int status = RunProgram(program, static_cast<int>(arguments.size()), arguments.data(), play);
  return {status, testing::internal::GetCapturedStderr()};
}

TEST(CommandLine, SetsTheScreenSeedAndLocalTime) {
  const Options options = Parse({"--screen", "1440x1920", "--seed", "7", "--now", "2026-01-05T10:00:00"});
  EXPECT_EQ(options.config.screen.size(), engine::Vec2(1440, 1920));
  EXPECT_EQ(options.config.seed, 7u);
  // The expected number is ten o'clock on that day counted as if it were UTC. Converting the start
  // back to local time must give it in whatever time zone the test runs.
  EXPECT_EQ(engine::Clock::ToLocal(*options.config.startUtcMillis), 1'767'607'200'000);
  // The largest seed of 64 bits; the next number up is among the mistakes below.
  EXPECT_EQ(Parse({"--seed", "18446744073709551615"}).config.seed, std::numeric_limits<std::uint64_t>::max());
}

TEST(CommandLine, AMistakeIsOneLineThatSaysWhatAndWhere) {
  const TempDir folder;
  const std::string broken = folder.path() / "broken.json";
  const std::string stray = folder.path() / "stray.json";
  std::ofstream(broken) << "{\n\"build\": ,}";
  std::ofstream(stray) << R"({"biuld": {}})";
  const std::string huge = folder.path() / "huge.json", pipe = folder.path() / "pipe.json";
  // Two mebibytes of spaces within braces: well-formed JSON, so its size is the only thing to
  // refuse.
  std::ofstream(huge) << "{" << std::string(std::size_t{2} << 20, ' ') << "}";
  // Opening a pipe for reading normally waits for a writer, so the parser has to look at the kind
  // of file before it opens it, or this test would hang.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);  // nobody ever writes to it

  // Pairs the arguments with a piece of text that the message must contain. The device file among
  // them has no end, so reading it whole would never finish.
  const std::pair<std::vector<const char*>, std::string> cases[] = {
      {{"--sceen", "1"}, "--sceen"},
      {{"--screen", "1080"}, "--screen"},
      {{"--screen", "0x0"}, "--screen"},
      {{"--seed", "many"}, "--seed"},
      {{"--seed", "-1"}, "--seed: \"-1\""},
      {{"--seed", "18446744073709551616"}, "--seed"},
      {{"--seed", "7.5"}, "--seed"},
      {{"--now", "today"}, "--now"},
      {{"--settings", "/no/such.json"}, "/no/such.json"},
      {{"--settings", broken.c_str()}, "broken.json: not a value at line 2, column 10"},
      {{"--settings", stray.c_str()}, "biuld"},
      {{"--settings", folder.path().c_str()}, "is a folder"},
      {{"--settings", "/dev/zero"}, "/dev/zero: is not a regular file"},
      {{"--settings", pipe.c_str()}, "pipe.json: is not a regular file"},
      {{"--settings", huge.c_str()}, "huge.json: is larger than"},
  };
  for (const auto& mistake : cases) {
    // The message must also be free of line breaks, so that it stays one line in a terminal or a
    // log.
    EXPECT_THAT([&] { Parse(mistake.first); }, testing::ThrowsMessage<UsageError>(AllOf(
                                                   testing::HasSubstr(mistake.second), Not(testing::HasSubstr("\n")))));
  }
}

TEST(CommandLine, ASettingsFileThatIsNotJsonIsToldWhereAndWhatIsWrong) {
  const TempDir folder;
  const std::string file = folder.path() / "mine.json";
  std::string deep = R"({"sandbox": )";
  // Builds 100 nested objects, the outermost included. The first opening takes 12 characters and
  // the others 6 each, so the 65th brace, the first one too deep, stands at 12 + 63 * 6 + 1 =
  // column 391.
  for (int level = 2; level <= 100; ++level) deep += R"({"a": )";
  deep += "1" + std::string(100, '}');
  // Lines and columns count from 1. A text that ends too soon is told one column past its last
  // character, so 13 characters give column 14; a wrong escape is told at the character after the
  // backslash.
  const std::pair<std::string, std::string> cases[] = {
      {"", "the file ends too soon at line 1, column 1"},
      {R"({"sandbox": {)", "the file ends too soon at line 1, column 14"},
      {"{\n  \"sandbox\": {\"videoSeconds\": \"long", "the file ends too soon at line 2, column 36"},
      {"{\"build\": {}}\n{}", "more after the end of the settings at line 2, column 1"},
      {R"({"build" {}})", "a colon is missing after a key at line 1, column 10"},
      {"{\"build\": {},\n}", "not a key at line 2, column 1"},
      {R"({"build": {"isDebug": }})", "not a value at line 1, column 23"},
      {R"({"build": {"isDebug": yes}})", "not a value at line 1, column 23"},
      {R"({"sandbox": {"videoSeconds": -x}})", "not a number at line 1, column 30"},
      {R"({"sandbox": {"videoSeconds": 1 "frozenTime": 2}})", "a comma or } is missing at line 1, column 32"},
      {R"([1 2])", "a comma or ] is missing at line 1, column 4"},
      {R"({"build": {"type": "Build\x27"}})", "a wrong escape in a string at line 1, column 27"},
      {"{\"build\": {\"type\": \"Build\xff\"}}", "a string that is not UTF-8 at line 1, column 26"},
      {deep, "nested more than 64 deep at line 1, column 391"},
  };
  for (const auto& [settings, told] : cases) {
    SCOPED_TRACE(settings);
    std::ofstream(file) << settings;
    // Compares the whole message, so any change of wording or position shows here.
    EXPECT_THAT(
        [&] {
          Parse({"--settings", file.c_str()});
        },
        testing::ThrowsMessage<UsageError>(testing::StrEq(file + ": " + told)));
  }
}

TEST(CommandLine, AProfileThatCanBeNeitherMadeNorOpenedIsRefusedAndNothingIsMade) {
  const TempDir folder;
  const fs::path file = folder.path() / "file", locked = folder.path() / "locked";
  std::ofstream(file) << "saves";
  fs::create_directories(locked / "inner");
  const fs::path dangling = folder.path() / "dangling";
  // The target is never made, so the link exists while what it points to doesn't.
  fs::create_symlink(folder.path() / "gone", dangling);
  // Has to come after the folders and the link are made, since nothing can be added to the locked
  // folder from here on.
  const Denial denial(locked, fs::perms::all);  // locked can only be read, and inner not even that

  // An empty refusal means that the profile is accepted. That holds for a folder that doesn't
  // exist yet, as parsing only finds out whether it could be made.
  const std::pair<fs::path, std::string> cases[] = {
      {file, "is not a folder"},
      {file / "zefaro", "cannot be made"},
      {locked / "inner", "cannot be opened"},
      {locked / "inner" / "zefaro", "cannot be"},
      {locked / "zefaro", "cannot be made"},
      {dangling, "cannot be made: it is a link to nothing"},
      {dangling / "zefaro", "cannot be made: \"" + dangling.string() + "\" is a link to nothing"},
      {folder.path() / "new" / "zefaro", ""},
      {locked, ""},  // the game plays unsaved on it
  };
  for (const auto& [profile, refusal] : cases) {
    SCOPED_TRACE(profile);
    const auto parse = [&] { return Parse({"--profile", profile.c_str()}); };
    if (refusal.empty()) {
      EXPECT_EQ(parse().config.profileDir, profile);
    } else {
      EXPECT_THAT(parse, testing::ThrowsMessage<UsageError>(
                             AllOf(HasSubstr("--profile"), HasSubstr(profile.string()), HasSubstr(refusal))));
    }
  }
  // Neither the accepted new folder nor the target of the dangling link may have come into being
  // through parsing.
  EXPECT_FALSE(fs::exists(folder.path() / "new"));
  EXPECT_FALSE(fs::exists(folder.path() / "gone"));
}

TEST(CommandLine, TheDefaultProfileNeedsAnAbsoluteHomeAndOtherwiseAsksForOne) {
  const TempDir folder;
  const std::string home = folder.path() / "home", data = folder.path() / "data";
  // A relative path counts as none: a relative XDG_DATA_HOME falls back to HOME, and if that is
  // relative or unset as well, no default is left.
  const std::pair<Environment::Variables, std::optional<fs::path>> cases[] = {
      {{{"XDG_DATA_HOME", data}, {"HOME", home}}, fs::path(data) / "zefaro"},
      {{{"XDG_DATA_HOME", "data"}, {"HOME", home}}, fs::path(home) / ".local/share/zefaro"},
      {{{"XDG_DATA_HOME", std::nullopt}, {"HOME", home}}, fs::path(home) / ".local/share/zefaro"},
      {{{"XDG_DATA_HOME", std::nullopt}, {"HOME", std::nullopt}}, std::nullopt},
      {{{"XDG_DATA_HOME", "data"}, {"HOME", "home"}}, std::nullopt},
  };
  for (const auto& [variables, profile] : cases) {
    // Lives for one round of the loop, so the next case starts from the real environment again.
    const Environment environment{variables};
    if (profile) {
      EXPECT_EQ(Parse({}).config.profileDir, *profile);
    } else {
      EXPECT_THAT([] { Parse({}); }, testing::ThrowsMessage<UsageError>(HasSubstr("give one with --profile")));
      // A profile given by hand must work even where no default can be found.
      EXPECT_EQ(Parse({"--profile", home.c_str()}).config.profileDir, home);
    }
  }
}

TEST(CommandLine, AWrongSettingIsToldWithItsFileAndKeyBeforeTheProfileIsMade) {
  const TempDir folder;
  const std::string file = folder.path() / "mine.json", profile = folder.path() / "profile";
  // Starts a runtime and checks the scene's settings but saves nothing, so a profile folder that
  // appears would come from the start itself.
  const auto check = [](const Options& options) {
    engine::Runtime runtime{options.config};
    Check(options.scene);
  };
  // An empty `told` marks settings that must be accepted: zeros where they are allowed, and 2.0,
  // which is a whole number despite its point. Those with a `secret` are passcodes in a wrong
  // form, whose digits or letters must not be repeated in the message.
  const struct {
    std::string settings, told;
    std::string_view secret = {};  // what the line must not tell
  } cases[] = {
      {R"({"sandbox": {"videoSeconds": "long"}})", "sandbox.videoSeconds"},
      {R"({"sandbox": {"videoSeconds": -1}})", "sandbox.videoSeconds"},
      {R"({"sandbox": {"videoSeconds": 86400}})", "sandbox.videoSeconds"},
      {R"({"sandbox": {"frozenTime": -3}})", "sandbox.frozenTime"},
      {R"({"sandbox": {"dailyVideoCap": -1}})", "sandbox.dailyVideoCap"},
      {R"({"sandbox": {"levelsPerRedBag": -1}})", "sandbox.levelsPerRedBag"},
      {R"({"sandbox": {"barriersPerLevel": -2}})", "sandbox.barriersPerLevel"},
      {R"({"sandbox": {"combosPerRedBag": -1}})", "sandbox.combosPerRedBag"},
      {R"({"sandbox": {"gamesBeforeRewardVideos": -5}})", "sandbox.gamesBeforeRewardVideos"},
      {R"({"build": {"isDebug": "yes"}})", "build.isDebug"},
      {R"({"java": {"hostPlatform": "Android"}})", "java.hostPlatform"},
      {R"({"sandbox": {"frozenTime": 1.5}})", "sandbox.frozenTime\" must be a whole number"},
      {R"({"sandbox": {"frozenTime": -0.5}})", "sandbox.frozenTime"},
      {R"({"sandbox": {"levelsPerRedBag": 1.5}})", "sandbox.levelsPerRedBag"},
      {R"({"build": {"type": 99}})", "build.type"},
      {R"({"build": {"type": "99"}})", "build.type"},
      {R"({"build": {"type": 1.5}})", "build.type"},
      {R"({"build": {"type": "Build99"}})", "build.type"},
      {R"({"sandbox": null})", "\"sandbox\" must be an object, not null"},
      {R"({"build": {"developerPasscode": "fruit"}})", "build.developerPasscode\" must be 6 decimal digits", "fruit"},
      {R"({"build": {"developerPasscode": "12345"}})", "build.developerPasscode", "12345"},
      {R"({"build": {"developerPasscode": "1234567"}})", "build.developerPasscode", "1234567"},
      {R"({"build": {"developerPasscode": "12345\u0660"}})", "build.developerPasscode", "12345"},
      {R"({"build": {"developerPasscode": 246810e999}})", "at line 1, column 42", "246810"},
      {"{\"build\": {\"developerPasscode\": \"024680\t\"}}", "a control character in a string at line 1, column 40",
       "024680"},
      {R"({"sandbox": {"videoSeconds": 0, "frozenTime": 0, "dailyVideoCap": 0, "barriersPerLevel": 0}})", ""},
      {R"({"sandbox": {"frozenTime": 2.0}, "build": {"type": "Build27", "developerPasscode": "024680"}})", ""},
  };
  for (const auto& [settings, told, secret] : cases) {
    SCOPED_TRACE(settings);
    std::ofstream(file) << settings;
    const Outcome outcome = RunDriver({"--settings", file.c_str(), "--profile", profile.c_str()}, check);
    if (told.empty()) {
      EXPECT_EQ(outcome.status, 0);
      EXPECT_EQ(outcome.said, "");
    } else {
      // A mistake of the user ends the program with status 2, and the line begins with the
      // program's name and the file.
      EXPECT_EQ(outcome.status, 2);
      EXPECT_THAT(outcome.said, AllOf(testing::StartsWith("zefaro-drive: " + file + ": "), HasSubstr(told)));
      EXPECT_EQ(std::ranges::count(outcome.said, '\n'), 1);
      if (!secret.empty()) {
        // Standard error may end up in a log, so the message names the key and leaves out the
        // passcode.
        EXPECT_THAT(outcome.said, Not(HasSubstr(secret)));
      }
    }
  }
  // Looked at after all the cases, so it covers the two accepted ones as well.
  EXPECT_FALSE(fs::exists(profile));
}

TEST(CommandLine, APathThatTheUserGaveIsToldEscapedAndOnOneLine) {
  const TempDir folder;
  // A colour, a line break, the one-byte form of a terminal's command and a byte that is not UTF-8.
  const std::string odd = "x\x1b[31my\nz\u009b\xff", told = R"(x\u001b[31my\nz\u009b\xff)";
  // The odd name is a folder here, so it is part of the path of whatever lies below it.
  const fs::path file = folder.path() / "file", named = folder.path() / odd;
  const std::string profile = named / "profile", inUse = named / "in use", readOnly = named / "read-only";
  std::ofstream(file) << "saves";
  fs::create_directories(readOnly);
  std::ofstream(named / "broken.json") << "{,}";
  std::ofstream(named / "wrong.json") << R"({"sandbox": {"videoSeconds": -1}})";
  // Keeps the store of this profile open for the whole test, so that the driver finds it in use.
  const engine::Preferences otherGame{inUse};
  // Saves a value, so that a read-only profile has something it can't write and is told of a
  // second time.
  const auto play = [](const Options& options) {
    engine::Runtime runtime{options.config};
    Check(options.scene);
    engine::Prefs().SetInt("level", 1);
    engine::Prefs().Save();
  };
  // Puts the odd name below a regular file, where no folder can be made. Of the three settings
  // files after it, `none.json` is deliberately not created.
  const std::string under = file / odd, none = named / "none.json", broken = named / "broken.json",
                    wrong = named / "wrong.json";
  const struct {
    std::string_view what;
    std::vector<const char*> arguments;
    int lines = 1;
  } cases[] = {
      {"a profile that cannot be made", {"--profile", under.c_str()}},
      {"no settings file", {"--profile", profile.c_str(), "--settings", none.c_str()}},
      {"a broken settings file", {"--profile", profile.c_str(), "--settings", broken.c_str()}},
      {"a wrong setting", {"--profile", profile.c_str(), "--settings", wrong.c_str()}},
      {"a profile in use", {"--profile", inUse.c_str()}},
      {"a read-only profile, told as the store opens and as it ends", {"--profile", readOnly.c_str()}, 2},
  };
  // Takes the write permission away from owner, group and others. It comes last, once everything
  // below the folder is in place.
  const Denial denial(readOnly, fs::perms{0222});
  for (const auto& [what, arguments, lines] : cases) {
    SCOPED_TRACE(what);
    const Outcome outcome = RunDriver(arguments, play, Program::Windowed);
    // No raw escape character may reach the terminal, where it could start a command.
    EXPECT_THAT(outcome.said, Not(HasSubstr("\x1b")));
    // Were the line break in the name printed as it is, there would be more lines than expected.
    EXPECT_EQ(std::ranges::count(outcome.said, '\n'), lines);
    // Looks at the lines one by one, so both messages about the read-only profile must show the
    // escaped name.
    for (const std::string_view line : engine::SplitTrimmed(engine::Trim(outcome.said), '\n')) {
      EXPECT_THAT(std::string(line), HasSubstr(told));
    }
  }
}

}  // namespace
}  // namespace app
