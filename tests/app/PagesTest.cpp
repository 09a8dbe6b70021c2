#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/Environment.h"
#include "app_support/AppTest.h"
#include "engine/host/Platform.h"
#include "engine/host/Window.h"

using namespace engine;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

/// Pages handed to the desktop's browser, with a PATH that holds only the programs of the test.
class Pages : public AppTest {
 protected:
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

TEST_F(Pages, APageGoesToXdgOpen) {
  const std::filesystem::path opener = programs.path() / "xdg-open", opened = programs.path() / "opened";
  std::ofstream(opener) << "#!/bin/sh\necho \"$1\" >" << opened << ".part && /bin/mv " << opened << ".part " << opened
                        << "\n";
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);

  EXPECT_EQ(OpenInBrowser("https://zefaro.example/?a=1"), "");
  // xdg-open runs on its own, and nothing waits for it.
  for (int i = 0; i < 1000 && !exists(opened); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ((std::ostringstream() << std::ifstream(opened).rdbuf()).str(), "https://zefaro.example/?a=1\n");
}

}  // namespace
