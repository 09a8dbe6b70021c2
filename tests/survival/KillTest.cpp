#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/reflect/Enum.h"
#include "survival/SurvivalTest.h"

namespace {

using namespace engine;
using testing::IsEmpty;

/// Most frames write nothing, so chance alone would seldom meet the moments that matter.
enum class Moment { WhileStarting, AnyFrame, InAWrite, AfterALevel, AfterAPayment };

constexpr int kMostFrames = 900;
constexpr int kMostWritesAtStart = 30;
constexpr int kMostWritesInPlay = 4;
constexpr int kMostMicroseconds = 1000;

void KillAfter(std::chrono::microseconds delay) {
  std::thread([=] {
    std::this_thread::sleep_for(delay);
    kill(getpid(), SIGKILL);
  }).detach();
}

void KillAfterWrites(const std::filesystem::path& folder, int writes) {
  const int watch = inotify_init();
  ASSERT_GE(inotify_add_watch(watch, folder.c_str(), IN_MODIFY), 0);
  std::thread([=]() mutable {
    char event[sizeof(inotify_event) + 32];  // room for one, with the name of its file
    while (writes-- > 0 && read(watch, event, sizeof event) > 0) continue;
    kill(getpid(), SIGKILL);
  }).detach();
}

class Kills : public SurvivalTest {
 protected:
  Kills() { std::filesystem::create_directories(config.profileDir); }
  ~Kills() override { munmap(&earned, sizeof earned); }

  /// Runs the game in a process of its own, which is killed at such a moment.
  void LiveUntil(Moment moment) {
    const RandomSource lifeChance{chance.Bits()};
    std::fflush(nullptr);
    const pid_t game = fork();
    if (game == 0) {
      chance = lifeChance;
      EXPECT_NO_THROW(Live(moment));
      std::fflush(nullptr);
      _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    ASSERT_TRUE(testing::KilledBySignal(SIGKILL)(status)) << "the game failed before the kill " << EnumName(moment);
  }

  /// What the last finished frame had, in memory that outlives the game's process.
  Progress& earned =
      *new (mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Progress;

 private:
  /// Returns only when something is wrong.
  void Live(Moment moment) {
    if (moment == Moment::WhileStarting) KillAfterWrites(config.profileDir, chance.Int(1, kMostWritesAtStart));
    Start();
    const Progress atStart = Progress::Now();
    const int lastFrame = moment == Moment::WhileStarting ? 0 : chance.Int(0, kMostFrames);
    PlayUntil([&] {
      if (moment == Moment::AfterALevel) return earned.level > atStart.level;
      if (moment == Moment::AfterAPayment) return earned.coins > atStart.coins;
      return std::cmp_greater(Time().frame(), lastFrame);
    });
    if (HasFailure()) return;

    if (moment == Moment::InAWrite) {
      KillAfterWrites(config.profileDir, chance.Int(1, kMostWritesInPlay + 1));
    } else {
      KillAfter(std::chrono::microseconds(chance.Int(0, kMostMicroseconds)));
    }
    PlayUntil([] { return false; });
  }

  void PlayUntil(const harness::Bot::Goal& goal) {
    bot.PlayUntil("its end", [&] {
      const Progress now = Progress::Now();
      EXPECT_TRUE(now.Includes(earned)) << "had " << earned << ", has " << now;
      EXPECT_THAT(TakeNotices(), IsEmpty());
      EXPECT_THAT(TakeFaults(), IsEmpty());
      earned = now;
      return HasFailure() || goal();
    });
  }
};

TEST_F(Kills, EachOfEightLivesBeginsWithAllThatTheLastFrameHad) {
  using enum Moment;
  for (const Moment moment :
       {WhileStarting, InAWrite, AfterALevel, AnyFrame, AfterAPayment, WhileStarting, InAWrite, AnyFrame}) {
    ASSERT_NO_FATAL_FAILURE(LiveUntil(moment));
  }
  Start();
  bot.ReachBoard();
  EXPECT_TRUE(Progress::Now().Includes(earned)) << "had " << earned << ", has " << Progress::Now();
  EXPECT_THAT(TakeNotices(), IsEmpty());
}

}  // namespace
