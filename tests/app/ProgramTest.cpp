#include <fmt/format.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

namespace {

using engine::Json;
using testing::HasSubstr;

/// Runs the built programs as a user would.
class Programs : public testing::Test {
 protected:
  /// Gives the exit status. In the shell line, $bin is the programs' folder and the test's own is the current one.
  int Shell(const std::string& line, const std::string& input = "") {
    std::ofstream(folder.path() / "in") << input;
    const std::string bin = engine::InstallDir() / "bin";
    const int status = std::system(
        fmt::format("cd '{}' && bin='{}' && ({}) <in >out 2>err", folder.path().string(), bin, line).c_str());
    out = Read("out");
    err = Read("err");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string Read(const std::string& name) const {
    std::ostringstream text;
    text << std::ifstream(folder.path() / name).rdbuf();
    return text.str();
  }

  void ExpectOneLineOfError(const std::string& text) const {
    EXPECT_THAT(engine::SplitTrimmed(engine::Trim(err), '\n'), testing::ElementsAre(HasSubstr(text)));
  }

  TempDir folder;
  std::string out;
  std::string err;
};

TEST_F(Programs, TheDriverAnswersEveryLineWithOneLineOfJson) {
  ASSERT_EQ(Shell("$bin/zefaro-drive --profile p", "step 0.5\ntap 1\nfly\n\ntree\nshot title.png\nquit\nstep 1\n"), 0);
  std::vector<Json> answers;
  std::vector<bool> oks;
  for (const auto line : engine::SplitTrimmed(engine::Trim(out), '\n')) {
    oks.push_back(answers.emplace_back(Json::parse(line))["ok"]);
  }
  ASSERT_THAT(oks, testing::ElementsAre(true, false, false, false, true, true, true));
  EXPECT_EQ(answers[0]["frame"], 30);
  EXPECT_EQ(answers[0]["scene"], "Loading");
  EXPECT_TRUE(answers[4]["nodes"][0]["parent"].is_null());
  EXPECT_THAT(Read("title.png"), testing::StartsWith("\x89PNG"));
}

TEST_F(Programs, WhatCannotStartSaysWhyInOneLine) {
  EXPECT_EQ(Shell("$bin/zefaro --profile p --scene Nowhere"), 2);
  ExpectOneLineOfError("Nowhere");
  EXPECT_EQ(Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 $bin/zefaro --profile p"), 1);
  ExpectOneLineOfError("display");

  const engine::Preferences firstGame{folder.path() / "p"};
  EXPECT_EQ(Shell("$bin/zefaro-drive --profile p"), 1);
  ExpectOneLineOfError("profile");
}

}  // namespace
