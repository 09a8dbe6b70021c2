/*
 * Checks OpenInBrowser with no xdg-open to be found, and again with a shell script in its place.
 * The fixture points PATH at a fresh temporary folder, so a test decides what can be started by
 * writing into it. The script leaves the address in a file, while failures arrive as notices in
 * the log as the test steps the runtime.
 */
#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "app/Environment.h"
#include "app_support/AppTest.h"
#include "engine/host/Platform.h"
#include "engine/host/Window.h"

using namespace engine;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

/// Pages handed to the desktop's browser, with a PATH that holds only the programs of the test.
class Pages : public AppTest {
 protected:
  // Must stay ahead of path, whose initialiser reads this folder.
  TempDir programs;
  const Environment path{{{"PATH", programs.path().string()}}};
};

TEST_F(Pages, WithoutXdgOpenTheAgreementAndThePrivacyLinksSayThatNoBrowserCanStart) {
  Launch();
  Step();
  Single<Platform>().Connect({.openUrl = OpenInBrowser});
  for (const std::string_view link : {"btnAgreement", "btnPrivacy"}) {
    Press(link);
    EXPECT_THAT(TakeLog(), Contains(AllOf(StartsWith("notice: cannot open the page"), HasSubstr("xdg-open")))) << link;
  }
  EXPECT_THAT(Single<Platform>().openedPages(), IsEmpty());
}

TEST_F(Pages, APageGoesToXdgOpenWhichIsHeardOfAgainOnlyWhenItFails) {
  const std::filesystem::path opener = programs.path() / "xdg-open", opened = programs.path() / "opened";
  const std::pair<int, std::string> cases[] = {{0, ""}, {3, "xdg-open ended with status 3"}};
  for (const auto& [status, said] : cases) {
    SCOPED_TRACE(status);
    // Otherwise the second case would find the first one's file and not wait for its own script.
    std::filesystem::remove(opened);
    // The address is written to a .part file and then moved, so the file is complete once it
    // exists. PATH holds no system folders, hence the full /bin/mv.
    std::ofstream(opener) << "#!/bin/sh\necho \"$1\" >" << opened << ".part && /bin/mv " << opened << ".part " << opened
                          << "\nexit " << status << "\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);

    EXPECT_EQ(OpenInBrowser("https://zefaro.example/?a=1"), "");
    // xdg-open runs on its own, and nothing waits for it.
    for (int i = 0; i < 1000 && !exists(opened); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ((std::ostringstream() << std::ifstream(opened).rdbuf()).str(), "https://zefaro.example/?a=1\n");
    // Silence is watched for 30 rounds of 10 ms; a failure gets up to 300 and ends the loop at its
    // first notice.
    std::vector<std::string> log;
    // Long enough for the script to end, and for a failure to be heard of.
    for (int i = 0; i < 300 && (said.empty() ? i < 30 : log.empty()); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      Step();
      std::ranges::move(TakeLog(), std::back_inserter(log));
    }
    if (said.empty()) {
      EXPECT_THAT(log, IsEmpty());
    } else {
      EXPECT_THAT(log, ElementsAre(AllOf(StartsWith("notice: cannot open the page \"https://zefaro.example/?a=1\""),
                                         HasSubstr(said))));
    }
  }
}

}  // namespace
