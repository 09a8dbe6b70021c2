#include "engine/storage/Preferences.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/storage/ProfileLock.h"
#include "support/DiskTroubles.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
namespace fs = std::filesystem;

std::string Content(const fs::path& file) { return (std::stringstream() << std::ifstream(file).rdbuf()).str(); }

class PreferenceStore : public EngineTest {
 protected:
  fs::path file() const { return config.profileDir / "preferences.db"; }

  void SaveLevelAndRestart(int level) {
    Prefs().SetInt("level", level);
    Restart();
  }

  /// What a game would find if this one were killed now.
  Preferences::Entries OnDisk() const {
    const TempDir copy;
    fs::copy(config.profileDir, copy.path());
    return Preferences(copy.path()).entries();
  }
};

TEST_F(PreferenceStore, ValuesKeepTheirTypeAcrossARestart) {
  Prefs().SetInt("int", -7);
  Prefs().SetFloat("whole float", 1);
  Prefs().SetFloat("float", 0.1f);
  Prefs().SetString("digits", "12");
  Prefs().SetString("键'", "值\0\n"s);
  Prefs().SetString("empty", "");
  Prefs().SetBool("flag", true);
  const Preferences::Entries before = Prefs().entries();
  Restart();

  EXPECT_EQ(Prefs().entries(), before);
  EXPECT_EQ(Prefs().GetFloat("float"), 0.1f);
  EXPECT_EQ(Prefs().GetInt("flag"), 1);
  EXPECT_EQ(Prefs().GetInt("digits", 5), 5);
  EXPECT_EQ(Prefs().GetString("absent", "fallback"), "fallback");
}

TEST_F(PreferenceStore, ChangesReachTheDiskWhenTheFrameEnds) {
  Prefs().SetInt("a", 1);
  Prefs().SetInt("b", 2);
  EXPECT_THAT(OnDisk(), IsEmpty());
  Step();
  EXPECT_EQ(OnDisk(), (Preferences::Entries{{"a", 1}, {"b", 2}}));

  Prefs().DeleteKey("a");
  Step();
  EXPECT_EQ(OnDisk(), (Preferences::Entries{{"b", 2}}));

  Prefs().DeleteAll();
  Prefs().SetInt("c", 3);
  EXPECT_TRUE(Prefs().Save());
  EXPECT_EQ(OnDisk(), (Preferences::Entries{{"c", 3}}));

  const std::string log = Content(file() += "-wal");
  Prefs().SetInt("c", 3);
  Step();
  EXPECT_TRUE(Content(file() += "-wal") == log) << "a frame without a change wrote something";
}

TEST_F(PreferenceStore, AKillAtAnyMomentLosesNoFinishedSaveAndTearsNone) {
  const auto record = [](int number) { return std::string(20'000, static_cast<char>('a' + number % 26)); };
  for (const int savesBeforeKill : {1, 7, 40, 300}) {
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t game = fork();
    if (game == 0) {
      Preferences preferences(config.profileDir);
      for (int number = preferences.GetInt("number") + 1;; ++number) {
        preferences.SetInt("number", number);
        preferences.SetString("record", record(number));
        if (!preferences.Save() || write(reports[1], &number, sizeof number) < 0) _exit(1);
      }
    }
    close(reports[1]);
    int saved = 0, count = 0;
    while (read(reports[0], &saved, sizeof saved) > 0) {
      if (++count == savesBeforeKill) kill(game, SIGKILL);
    }
    close(reports[0]);
    waitpid(game, nullptr, 0);
    ASSERT_GE(count, savesBeforeKill);

    const Preferences found(config.profileDir);
    EXPECT_THAT(found.GetInt("number"), testing::AnyOf(saved, saved + 1));
    EXPECT_TRUE(found.GetString("record") == record(found.GetInt("number")));
  }
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(PreferenceStore, EachDamagedStoreWithoutASpareCopyIsSetAsideUntouched) {
  constexpr std::streamoff kHeader = 0, kTablePage = 4096;
  std::vector<std::string> damaged;
  for (const std::streamoff place : {kHeader, kTablePage}) {
    SaveLevelAndRestart(9);
    std::fstream(file()).seekp(place) << std::string(64, '!');
    fs::remove(file() += ".spare");
    damaged.push_back(Content(file()));

    EXPECT_FALSE(Prefs().HasKey("level"));
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("damaged")));
  }
  SaveLevelAndRestart(1);
  EXPECT_EQ(Prefs().GetInt("level"), 1);
  EXPECT_TRUE(Content(file() += ".damaged-1") == damaged[0]);
  EXPECT_TRUE(Content(file() += ".damaged-2") == damaged[1]);
}

TEST_F(PreferenceStore, ADamagedStoreOnAFullDiskIsReadFromItsSpareCopyAndMendedLater) {
  SaveLevelAndRestart(9);
  std::fstream(file()) << "damage";
  {
    const FullDisk fullDisk;
    EXPECT_EQ(Prefs().GetInt("level"), 9);
    Prefs().SetInt("stars", 3);
    Wait(3);
  }
  Wait(1.1f);
  EXPECT_EQ(OnDisk(), (Preferences::Entries{{"level", 9}, {"stars", 3}}));
  EXPECT_THAT(Content(file() += ".damaged-1"), testing::StartsWith("damage"));
}

TEST_F(PreferenceStore, AFailedWriteIsReportedOnceAndTriedAgain) {
  Prefs().SetInt("level", 1);
  Step();
  {
    const FullDisk fullDisk;
    Prefs().SetInt("level", 2);
    Wait(3);
  }
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Cannot save")));
  EXPECT_EQ(Prefs().GetInt("level"), 2);
  EXPECT_EQ(OnDisk(), (Preferences::Entries{{"level", 1}}));

  Wait(1.1f);
  EXPECT_EQ(OnDisk(), (Preferences::Entries{{"level", 2}}));
}

TEST_F(PreferenceStore, ASecondGameOnTheProfileIsRefused) {
  Prefs();
  EXPECT_THAT([&] { Preferences second(config.profileDir); },
              testing::ThrowsMessage<ProfileInUse>(HasSubstr(config.profileDir.string())));
}

TEST_F(PreferenceStore, AReadOnlyProfileIsPlayedFromMemory) {
  SaveLevelAndRestart(9);
  const Denial denial(config.profileDir, fs::perms{0222});
  EXPECT_EQ(Prefs().GetInt("level"), 9);
  Prefs().SetInt("level", 10);
  Wait(2);
  EXPECT_FALSE(Prefs().Save());
  EXPECT_EQ(Prefs().GetInt("level"), 10);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Cannot save")));
}

TEST_F(PreferenceStore, AStoreThatCouldNotBeWrittenAtTheStartIsSoonSeenToWorkOnceItCan) {
  SaveLevelAndRestart(9);
  const FileModesApply asAUser;
  {
    const Denial denial(config.profileDir, fs::perms{0222}, "preferences.db");
    EXPECT_TRUE(Prefs().isSaveFailing());
    testing::internal::CaptureStderr();
    Restart();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), IsEmpty()) << "a loss was told where nothing was lost";
    EXPECT_TRUE(Prefs().isSaveFailing());
    Wait(2);
  }
  Wait(1.1f);
  EXPECT_FALSE(Prefs().isSaveFailing()) << "though nothing was left to write";
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Cannot save"), HasSubstr("works again")));
  Restart();
  EXPECT_EQ(Prefs().GetInt("level"), 9);
}

TEST_F(PreferenceStore, AStoreThatCouldNotBeReadIsNotOverwrittenLater) {
  SaveLevelAndRestart(9);
  fs::remove(file() += ".spare");  // which would be read in its place
  {
    const Denial denial(config.profileDir, fs::perms::all);
    EXPECT_FALSE(Prefs().HasKey("level"));
  }
  SaveLevelAndRestart(0);
  EXPECT_EQ(Prefs().GetInt("level"), 9);
}

}  // namespace
