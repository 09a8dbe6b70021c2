#include <fmt/format.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include "engine/core/Json.h"
#include "engine/core/Math.h"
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

  /// What the driver last said, a line at a time.
  std::vector<Json> Answers() const {
    std::vector<Json> answers;
    for (const auto line : engine::SplitTrimmed(engine::Trim(out), '\n')) answers.push_back(Json::parse(line));
    return answers;
  }

  /// Where the login button is on the logical screen.
  engine::Vec2 LoginButton() {
    Shell("$bin/zefaro-drive --profile scout", "step 0.1\ntree\n");
    const Json tree = Answers().back();
    for (const Json& node : tree["nodes"]) {
      if (node["name"] == "btnLogin") return {node["screen"][0].get<float>(), node["screen"][1].get<float>()};
    }
    throw std::runtime_error("no login button");
  }

  /// Makes the profile of a player who has accepted the agreement and done nothing else.
  void AgreeIn(const std::string& profile) const {
    engine::Preferences store{folder.path() / profile};
    store.SetInt("TG_AgreementState", 1);
    ASSERT_TRUE(store.Save());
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
  const std::vector<Json> answers = Answers();
  std::vector<bool> oks;
  for (const Json& answer : answers) oks.push_back(answer["ok"]);
  ASSERT_THAT(oks, testing::ElementsAre(true, false, false, false, true, true, true));
  EXPECT_EQ(answers[0]["frame"], 30);
  EXPECT_EQ(answers[0]["scene"], "Loading");
  EXPECT_TRUE(answers[4]["nodes"][0]["parent"].is_null());
  EXPECT_THAT(Read("title.png"), testing::StartsWith("\x89PNG"));
}

TEST_F(Programs, TheSameSeedAndTapsGiveTheSameGame) {
  const engine::Vec2 login = LoginButton();
  std::string script = fmt::format("step 0.1\ntap {} {}\nstep 8\n", login.x, login.y);
  for (int x = 300; x < 800; x += 100) script += fmt::format("tap {} 600\nstep 0.3\n", x);
  script += "state\ntree\n";
  const auto play = [&](const std::string& profile, int seed) {
    AgreeIn(profile);
    const std::string options = R"(--now 2026-01-05T10:00:00 --settings white.json)";
    std::ofstream(folder.path() / "white.json") << R"({"sandbox": {"channel": "huawei", "isIBU": false}})";
    EXPECT_EQ(Shell(fmt::format("$bin/zefaro-drive {} --profile {} --seed {}", options, profile, seed), script), 0);
    const std::vector<Json> answers = Answers();
    EXPECT_GT(answers.at(answers.size() - 2).value("score", 0), 0) << "the taps did not reach a board";
    return answers.back();
  };
  const Json tree = play("first", 7);
  EXPECT_EQ(Json::diff(tree, play("second", 7)), Json::array());
  EXPECT_FALSE(tree == play("third", 8));
}

TEST_F(Programs, AClickInTheRealWindowLogsIn) {
  // The window is resized to half the logical screen. It is clicked until the login shows in the store's files.
  const engine::Vec2 login = LoginButton();
  const std::string player = fmt::format(R"sh(
      "$1/zefaro" --profile p & game=$!
      window=$(timeout 60 xdotool search --sync --onlyvisible --pid $game)
      xdotool windowsize --sync "$window" 540 960 windowmove "$window" 0 0
      for attempt in $(seq 300); do
        grep -qs wechatLoginState p/preferences.db* && break
        xdotool mousemove --window "$window" {:.0f} {:.0f} click 1 sleep 0.1 || break
      done
      kill $game
      wait $game)sh",
                                         login.x / 2, 960 - login.y / 2);
  AgreeIn("p");
  EXPECT_EQ(Shell("SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null xvfb-run -a -s '-screen 0 1280x1024x24' sh in $bin", player),
            0)
      << err;
  EXPECT_EQ(engine::Preferences(folder.path() / "p").GetInt("wechatLoginState"), 1) << err;
}

TEST_F(Programs, AStoreThatIsAPipeHoldsNothingUpAndTheGamePlaysUnsaved) {
  for (const std::string store : {"preferences.db", "sandbox.db"}) {
    SCOPED_TRACE(store);
    const std::string profile = "pipe-" + store;
    std::filesystem::create_directories(folder.path() / profile);
    ASSERT_EQ(mkfifo((folder.path() / profile / store).c_str(), 0600), 0);  // nobody is at its other end
    // Each program is killed should it still wait after half a minute.
    EXPECT_EQ(Shell("timeout -s KILL 30 $bin/zefaro-drive --profile " + profile, "step 1\ntree\nquit\n"), 0);
    EXPECT_THAT(out, HasSubstr("进度暂时无法保存"));
    // Once the game has said that it cannot save, it is asked to end as the desktop would.
    const std::string signalled = fmt::format(R"sh(
        SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null timeout -s KILL 30 $bin/zefaro --profile {} 2>said & game=$!
        for attempt in $(seq 200); do grep -qs "Cannot save" said && break; sleep 0.1; done
        kill -TERM $game
        wait $game)sh",
                                              profile);
    EXPECT_EQ(Shell(signalled), 0) << err;
  }
}

TEST_F(Programs, WhatCannotStartSaysWhyInOneLine) {
  EXPECT_EQ(Shell("$bin/zefaro --profile p --scene Nowhere"), 2);
  ExpectOneLineOfError("Nowhere");
  EXPECT_EQ(Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 $bin/zefaro --profile p"), 1);
  ExpectOneLineOfError("display");
  // Displays that nobody serves, each told as just that, as a mistake in how the game was started, and the profile
  // untouched.
  int silent = 4000;
  while (std::filesystem::exists(fmt::format("/tmp/.X11-unix/X{}", silent)) ||
         std::filesystem::exists(fmt::format("/tmp/.X{}-lock", silent))) {
    ++silent;
  }
  const std::pair<std::string, std::string> unserved[] = {
      {fmt::format("-u WAYLAND_DISPLAY DISPLAY=:{}", silent), fmt::format("DISPLAY=\":{}\" cannot be reached", silent)},
      {"-u DISPLAY XDG_RUNTIME_DIR=\"$PWD\" WAYLAND_DISPLAY=nobody", "WAYLAND_DISPLAY=\"nobody\" cannot be reached"},
      {"-u DISPLAY -u XDG_RUNTIME_DIR WAYLAND_DISPLAY=nobody",
       "WAYLAND_DISPLAY=\"nobody\" cannot be reached without XDG_RUNTIME_DIR"},
  };
  for (const auto& [environment, said] : unserved) {
    EXPECT_EQ(Shell(fmt::format("env -u SDL_VIDEODRIVER {} timeout 20 $bin/zefaro --profile unseen", environment)), 2);
    EXPECT_EQ(err, "zefaro: cannot open a display: " + said + "\n");
  }
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "unseen"));

  // Profiles that the game cannot take, told as a mistake in how it was started, by each program.
  const engine::Preferences firstGame{folder.path() / "p"};
  std::filesystem::create_symlink(folder.path() / "gone", folder.path() / "link");
  for (const std::string program : {"zefaro-drive", "zefaro"}) {
    SCOPED_TRACE(program);
    const std::string run = "SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null timeout 20 $bin/" + program;
    EXPECT_EQ(Shell(run + " --profile p"), 2);
    ExpectOneLineOfError("Another game is already running on the profile");
    EXPECT_EQ(Shell(run + " --profile link"), 2);
    ExpectOneLineOfError("--profile: \"link\" cannot be made");
  }
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "gone"));
}

}  // namespace
