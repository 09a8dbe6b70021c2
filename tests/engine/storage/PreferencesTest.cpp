/*
 * Checks that saved preferences survive restarts, kills, damage, full disks and missing rights. A
 * profile holds a database, SQLite's log beside it and a spare copy; the tests spoil one or more
 * of these and then look at what a running game, a restarted one or a copy of the folder would
 * read. The store is opened by the first use of Prefs() after a restart, so a file is spoiled
 * between the two. Where opening a file might block, or a kill is needed, the work is done in a
 * forked process.
 */
#include "engine/storage/Preferences.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "engine/storage/ProfileLock.h"
#include "support/DiskTroubles.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using namespace std::string_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
namespace fs = std::filesystem;

// A file that is missing or cannot be opened gives an empty string.
std::string Content(const fs::path& file) { return (std::stringstream() << std::ifstream(file).rdbuf()).str(); }

/// Whether `play` gives true in a process of its own within a few seconds: one held up for ever fails, and no more.
bool IsTrueInTime(const std::function<bool()>& play) {
  const pid_t child = fork();
  // _exit leaves out the destructors and exit handlers inherited from the test process, which must
  // not run twice.
  if (child == 0) _exit(play() ? 0 : 1);
  int status = 0;
  for (int tries = 0; tries < 1000; ++tries) {
    // With WNOHANG the call returns 0 while the child still runs. A child that was ended by a
    // signal counts as false.
    if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(child, SIGKILL);
  // The killed child is waited for, so that no zombie stays behind.
  waitpid(child, nullptr, 0);
  return false;
}

class PreferenceStore : public EngineTest {
 protected:
  // Each call gives a new path, so adding a suffix to the result, as the tests do, changes nothing
  // else.
  fs::path file() const { return config.profileDir / "preferences.db"; }
  fs::path spare() const { return file() += ".spare"; }

  // There is no explicit save: ending the old runtime has to write the change.
  void SaveLevelAndRestart(int level) {
    Prefs().SetInt("level", level);
    Restart();
  }

  /// What a game would find if this one were killed now.
  Preferences::Entries OnDisk() const {
    const TempDir copy;
    // The log is copied along with the file, as the latest saves may be in there alone. A copy is
    // needed because a second store on the same profile is refused.
    fs::copy(config.profileDir, copy.path());
    return Preferences(copy.path()).entries();
  }

  /// What a game would find if the file were lost and its spare copy were all that is left.
  Preferences::Entries InTheSpareCopy() const {
    const TempDir copy;
    // With the spare copy alone in the folder, the entries can come from nowhere else.
    fs::copy_file(spare(), copy.path() / spare().filename());
    return Preferences(copy.path()).entries();
  }

  /// Saves `level`, then `later`, and gives the spare copy back what it held after the first: as a kill between a
  /// commit and its copy leaves it, or a copy that could not be written.
  void LeaveTheCopyBehind(int level, int later) {
    Prefs().SetInt("level", level);
    // The frame's end writes both the file and the spare copy, so the copy holds `level` when it
    // is read here.
    Step();
    const std::string copy = Content(spare());
    Prefs().SetInt("level", later);
    Step();
    std::ofstream(spare(), std::ios::binary) << copy;
  }
};

TEST_F(PreferenceStore, ValuesKeepTheirTypeAcrossARestart) {
  Prefs().SetInt("int", -7);
  // A float without a fraction must not come back as an integer.
  Prefs().SetFloat("whole float", 1);
  Prefs().SetFloat("float", 0.1f);
  Prefs().SetString("digits", "12");
  // The key has a quote and characters beyond ASCII, and the value a zero byte, which the s suffix
  // keeps.
  Prefs().SetString("键'", "值\0\n"s);
  Prefs().SetString("empty", "");
  Prefs().SetBool("flag", true);
  const Preferences::Entries before = Prefs().entries();
  Restart();

  EXPECT_EQ(Prefs().entries(), before);
  EXPECT_EQ(Prefs().GetFloat("float"), 0.1f);
  EXPECT_EQ(Prefs().GetInt("flag"), 1);
  // The text "12" is not turned into a number: another type counts as absent and gives the
  // fallback.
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
  // Save writes at once, without waiting for a frame to end.
  EXPECT_TRUE(Prefs().Save());
  EXPECT_EQ(OnDisk(), (Preferences::Entries{{"c", 3}}));

  const std::string log = Content(file() += "-wal");
  // The same value again is no change, so the log must stay the same byte for byte.
  Prefs().SetInt("c", 3);
  Step();
  EXPECT_TRUE(Content(file() += "-wal") == log) << "a frame without a change wrote something";
}

TEST_F(PreferenceStore, AKillAtAnyMomentLosesNoFinishedSaveAndTearsNone) {
  // The letter follows from the number, so 28 gives 'c'. A record spans several pages of the file,
  // and a half-written save would show as a letter that does not fit the number.
  const auto record = [](int number) { return std::string(20'000, static_cast<char>('a' + number % 26)); };
  for (const int savesBeforeKill : {1, 7, 40, 300}) {
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t game = fork();
    if (game == 0) {
      Preferences preferences(config.profileDir);
      // It goes on from the number left by the last kill, and the loop ends only by the kill or
      // _exit.
      for (int number = preferences.GetInt("number") + 1;; ++number) {
        preferences.SetInt("number", number);
        preferences.SetString("record", record(number));
        // The number is sent after Save has succeeded, so each one the parent reads stands for a
        // finished save.
        if (!preferences.Save() || write(reports[1], &number, sizeof number) < 0) _exit(1);
      }
    }
    // While the parent held this end open, read would never report the end of the pipe.
    close(reports[1]);
    int saved = 0, count = 0;
    // Reading goes on after the kill, to collect the numbers still in the pipe; the last one is
    // the latest save known to be finished.
    while (read(reports[0], &saved, sizeof saved) > 0) {
      if (++count == savesBeforeKill) kill(game, SIGKILL);
    }
    close(reports[0]);
    // The child must be gone before the profile is opened again below.
    waitpid(game, nullptr, 0);
    ASSERT_GE(count, savesBeforeKill);

    const Preferences found(config.profileDir);
    // The kill may come after a save but before its report, so one more than the last number is
    // right too.
    EXPECT_THAT(found.GetInt("number"), testing::AnyOf(saved, saved + 1));
    EXPECT_TRUE(found.GetString("record") == record(found.GetInt("number")));
  }
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(PreferenceStore, EachDamagedStoreWithoutASpareCopyIsSetAsideUntouched) {
  // The first place spoils the start of the file, the second what lies from byte 4096 on.
  constexpr std::streamoff kHeader = 0, kTablePage = 4096;
  std::vector<std::string> damaged;
  for (const std::streamoff place : {kHeader, kTablePage}) {
    SaveLevelAndRestart(9);
    // An fstream opened for reading and writing does not truncate, so just these 64 bytes change.
    std::fstream(file()).seekp(place) << std::string(64, '!');
    fs::remove(file() += ".spare");
    damaged.push_back(Content(file()));

    EXPECT_FALSE(Prefs().HasKey("level"));
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("damaged")));
  }
  SaveLevelAndRestart(1);
  EXPECT_EQ(Prefs().GetInt("level"), 1);
  // The damaged files are numbered in the order they were found, and the first is not replaced by
  // the second.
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
    // Several tries fail in this time, and neither the level from the spare copy nor the new stars
    // may get lost.
    Wait(3);
  }
  // The next try must come within this time, without a new change to set it off.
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
  // No frame has run since the disk had room again, so the disk still holds the last good save.
  EXPECT_EQ(OnDisk(), (Preferences::Entries{{"level", 1}}));

  Wait(1.1f);
  EXPECT_EQ(OnDisk(), (Preferences::Entries{{"level", 2}}));
}

TEST_F(PreferenceStore, ASecondGameOnTheProfileIsRefused) {
  // Called for its effect: this game has to hold the profile before the second one tries.
  Prefs();
  EXPECT_THAT([&] { Preferences second(config.profileDir); },
              testing::ThrowsMessage<ProfileInUse>(HasSubstr(config.profileDir.string())));
}

TEST_F(PreferenceStore, AReadOnlyProfileIsPlayedFromMemory) {
  SaveLevelAndRestart(9);
  // The modes given are those taken away, here the right to write, until the end of the scope.
  const Denial denial(config.profileDir, fs::perms{0222});
  EXPECT_EQ(Prefs().GetInt("level"), 9);
  Prefs().SetInt("level", 10);
  Wait(2);
  // An explicit save reports the failure to its caller, while the log still has one line for all
  // the tries.
  EXPECT_FALSE(Prefs().Save());
  EXPECT_EQ(Prefs().GetInt("level"), 10);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Cannot save")));
}

TEST_F(PreferenceStore, AStoreThatCouldNotBeWrittenAtTheStartIsSoonSeenToWorkOnceItCan) {
  SaveLevelAndRestart(9);
  const FileModesApply asAUser;
  {
    const Denial denial(config.profileDir, fs::perms{0222}, "preferences.db");
    // Known from opening the store, before any value has been changed.
    EXPECT_TRUE(Prefs().isSaveFailing());
    testing::internal::CaptureStderr();
    // The old runtime ends with failing saves but no unsaved change, so it has no loss to tell.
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

TEST_F(PreferenceStore, AStoreOrAFileBesideItThatIsNotARegularFileIsNeverWaitedOn) {
  SaveLevelAndRestart(9);
  runtime.reset();  // the profile is the child's
  const TempDir saved;
  // The child changes the profile, so each round starts again from this good one.
  fs::copy(config.profileDir, saved.path());
  for (const std::string suffix : {"", ".spare", "-wal", "-shm"}) {
    SCOPED_TRACE("a pipe as preferences.db" + suffix);
    fs::remove_all(config.profileDir);
    fs::copy(saved.path(), config.profileDir);
    const fs::path pipe = file() += suffix;
    fs::remove(pipe);
    // Opening a pipe may block until someone opens the other end, which is why the store is tried
    // in a child with a time limit.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);  // nobody ever opens its other end
    // A spare copy that is not a file is one that cannot be written: the save stands, and is told as failing.
    const bool isCopy = suffix == ".spare";
    EXPECT_TRUE(IsTrueInTime([&] {
      Preferences preferences(config.profileDir);
      const bool isRead = preferences.GetInt("level") == 9;
      preferences.SetInt("level", 10);
      // The old level must be readable in all four cases, and the new one at least kept in memory.
      // Save succeeds just for the spare copy, but failing is reported each time.
      return isRead && preferences.Save() == isCopy && preferences.isSaveFailing() && preferences.GetInt("level") == 10;
    }));
    EXPECT_TRUE(fs::is_fifo(pipe)) << "it was not left alone";
  }
  fs::remove_all(config.profileDir);
  fs::copy(saved.path(), config.profileDir);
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
  // The game could not read the store and now sets 0 with the rights back. The 9 on the disk must
  // win over that.
  SaveLevelAndRestart(0);
  EXPECT_EQ(Prefs().GetInt("level"), 9);
}

TEST_F(PreferenceStore, AStartThatCannotWriteShowsTheLatestSaveThoughTheSpareCopyIsBehind) {
  const FileModesApply asAUser;
  int level = 0;
  for (const bool isKilled : {false, true}) {
    for (const bool isFullDisk : {false, true}) {
      SCOPED_TRACE(
          fmt::format("{}, on a {}", isKilled ? "killed" : "ended", isFullDisk ? "full disk" : "read-only file"));
      level += 2;
      // The file holds an even level and the copy the odd one before it, 2 and 1 in the first
      // round, so a start that read the copy would show.
      LeaveTheCopyBehind(level - 1, level);
      const TempDir killed;
      // Taken while the store is open, with the log as a kill would leave it. Ending the runtime
      // may tidy the log away, so this state is put back afterwards.
      if (isKilled) fs::copy(config.profileDir, killed.path());
      runtime.reset();
      if (isKilled) {
        fs::remove_all(config.profileDir);
        fs::copy(killed.path(), config.profileDir);
      }
      {
        // The trouble is chosen at run time but has to last to the end of the block, hence the
        // optionals.
        std::optional<FullDisk> fullDisk;
        std::optional<Denial> denial;
        if (isFullDisk) fullDisk.emplace();
        if (!isFullDisk) denial.emplace(config.profileDir, fs::perms{0222}, file().filename());
        Restart();
        EXPECT_TRUE(Prefs().isSaveFailing());
        EXPECT_EQ(Prefs().GetInt("level"), level);
        Prefs().SetInt("stars", level);
        Wait(2);
      }
      Wait(1.1f);
      EXPECT_FALSE(Prefs().isSaveFailing());
      EXPECT_EQ(OnDisk(), (Preferences::Entries{{"level", level}, {"stars", level}}));
    }
  }
}

TEST_F(PreferenceStore, WhatWasReadFromAnOlderSpareCopyIsNeverWrittenOverTheFile) {
  const FileModesApply asAUser;
  // The file ends up with level 3 and the copy with 1.
  LeaveTheCopyBehind(1, 3);
  {
    const Denial denial(config.profileDir, fs::perms::all, file().filename());
    Restart();
    EXPECT_EQ(Prefs().GetInt("level"), 1) << "the copy is all that can be read";
    Prefs().SetInt("level", 2);
    Wait(2);
  }
  // The player gives the file back its rights during the game.
  Wait(1.1f);
  // The file can be written again, but what is in memory grew out of level 1. Writing the 2 would
  // undo a later save, so the store goes on reporting failure until the restart.
  EXPECT_TRUE(Prefs().isSaveFailing());
  EXPECT_EQ(OnDisk(), (Preferences::Entries{{"level", 3}}));
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Cannot save"), HasSubstr("holds later saves")));
  Restart();
  EXPECT_EQ(Prefs().GetInt("level"), 3);
  EXPECT_FALSE(Prefs().isSaveFailing());
}

TEST_F(PreferenceStore, ASpareCopyThatCannotBeWrittenIsToldUntilItIsWrittenOnceTheFileCanBe) {
  SaveLevelAndRestart(0);
  const FileModesApply asAUser;
  for (const bool isFromTheStart : {false, true}) {
    SCOPED_TRACE(isFromTheStart ? "from the start" : "begun in play");
    const int level = isFromTheStart ? 2 : 1;
    {
      // The player takes the rights to write away from the file and its copy, and gives them back to the file alone.
      const Denial denial(config.profileDir, fs::perms{0222}, file().filename());
      // Set by hand after the denial, so the end of the block does not undo it. The copy is still
      // read-only when it has to be written below.
      fs::permissions(spare(), fs::perms{0444});
      if (isFromTheStart) Restart();
      Prefs().SetInt("level", level);
      Wait(2);
      EXPECT_TRUE(Prefs().isSaveFailing()) << "the copy fell behind in silence";
    }
    Wait(1.1f);
    EXPECT_FALSE(Prefs().isSaveFailing());
    EXPECT_EQ(InTheSpareCopy(), (Preferences::Entries{{"level", level}}));
  }
}

// A pipe would hold up a commit whose pages fill its buffer; a folder, or another user's file, can never be written.
TEST_F(PreferenceStore, ASpareCopyThatCanNeverBeWrittenIsToldAtOnceAndEverySaveStands) {
  SaveLevelAndRestart(1);
  runtime.reset();  // the profile is the child's
  // More than the 65,536 bytes a pipe holds by default on Linux, so a write into one would block.
  const std::string pages(100'000, 'p');
  const std::function<bool()> spoilers[] = {
      [&] { return mkfifo(spare().c_str(), 0600) == 0; },
      [&] { return fs::create_directory(spare()); },
      [&] { return GiveAwayReadOnly(spare()); },
  };
  for (const bool isFromTheStart : {true, false}) {
    for (int kind = 0; kind < 3; ++kind) {
      SCOPED_TRACE(fmt::format("{} {}",
                               kind == 0   ? "a pipe"
                               : kind == 1 ? "a folder"
                                           : "another user's copy",
                               isFromTheStart ? "from the start" : "put there in play"));
      const auto spoil = [&] {
        // A pipe or a folder needs the name to be free, while giving the copy away needs it to
        // exist.
        if (kind < 2) fs::remove(spare());
        return spoilers[kind]();
      };
      if (isFromTheStart && !spoil()) continue;  // without the right to give a file away
      EXPECT_TRUE(IsTrueInTime([&] {
        const FileModesApply asAUser;
        Preferences preferences(config.profileDir);
        // A copy spoiled beforehand must be noticed on opening; one that is still good must not be
        // reported.
        const bool isToldAtOnce = preferences.isSaveFailing() == isFromTheStart;
        if (!isFromTheStart && (!preferences.Save() || !spoil())) return false;
        preferences.SetString("pages", pages);
        // This raises 1 to 2, which the test looks for after the restart; level 1 is then put back
        // for the next round.
        preferences.SetInt("level", preferences.GetInt("level") + 1);
        return isToldAtOnce && preferences.Save() && preferences.isSaveFailing();
      }));
      fs::remove_all(spare());
      Restart();
      EXPECT_EQ(Prefs().GetInt("level"), 2) << "the save did not stand";
      Prefs().SetInt("level", 1);
      EXPECT_TRUE(Prefs().Save());
      runtime.reset();
    }
  }
}

TEST_F(PreferenceStore, AStoreThatIsALinkIsReadWithTheLogBesideItsTarget) {
  const TempDir elsewhere;
  const fs::path target = elsewhere.path() / "preferences.db";
  runtime.reset();
  fs::remove_all(config.profileDir);
  fs::create_directories(config.profileDir);
  // The target does not exist yet, so the store has to create it through the link.
  fs::create_symlink(target, file());
  Restart();
  LeaveTheCopyBehind(1, 3);
  // Killed: the latest saves are in the log beside the target.
  const TempDir killed;
  // Copied while the store is open, so the log is caught before a clean end can fold it into the
  // file.
  fs::copy(elsewhere.path(), killed.path());
  runtime.reset();
  for (const auto& entry : fs::directory_iterator(killed.path())) {
    fs::copy_file(entry, elsewhere.path() / entry.path().filename(), fs::copy_options::overwrite_existing);
  }
  const FileModesApply asAUser;
  fs::permissions(target, fs::perms{0444});
  Restart();
  EXPECT_EQ(Prefs().GetInt("level"), 3);
  fs::permissions(target, fs::perms{0644});  // in play
  Prefs().SetInt("stars", 3);
  Wait(1.1f);
  EXPECT_FALSE(Prefs().isSaveFailing());
  Restart();
  EXPECT_EQ(Prefs().entries(), (Preferences::Entries{{"level", 3}, {"stars", 3}}));
  // The store must write through the link and not put a plain file in its place.
  EXPECT_TRUE(fs::is_symlink(file()));
}

TEST_F(PreferenceStore, AStoreWhoseSpareCopyIsDamagedTooIsToldAsLost) {
  SaveLevelAndRestart(9);
  EXPECT_FALSE(Prefs().isSaveLost());
  runtime.reset();
  std::ofstream(file(), std::ios::binary) << std::string(4096, 'x');
  // Both are overwritten while no runtime is open, so nothing in memory can repair them.
  std::ofstream(spare(), std::ios::binary) << std::string(10, 'y');
  Restart();
  EXPECT_FALSE(Prefs().HasKey("level"));
  EXPECT_TRUE(Prefs().isSaveLost());
  EXPECT_THAT(TakeLog(), ElementsAre(AllOf(HasSubstr("damaged too"), HasSubstr("lost"))));
  SaveLevelAndRestart(1);
  EXPECT_FALSE(Prefs().isSaveLost()) << "beyond the start that lost it";
}

}  // namespace
