/*
 * Feeds timers and button states chosen time steps, and runs fixture frames where the runtime's
 * own clock matters. Flags that last for a single tick are written down as one character per tick,
 * so a whole run is compared as one string.
 */
#include "engine/host/Platform.h"
#include "foundation/FoundationTest.h"
#include "foundation/time/FPSWatcher.h"
#include "foundation/time/InputState.h"
#include "foundation/time/TimeStamp.h"

using namespace engine;
using namespace DaxUtils;

namespace {

using Timing = FoundationTest;

TEST_F(Timing, ALoopingTimerFinishesForOneTickAndSpendsOneRestarting) {
  Timer timer;
  timer.StartTimer(1, true);
  std::string ticks;
  for (int i = 0; i < 7; ++i) {
    timer.Tick(0.5f);
    ticks += timer.OnFinished ? '!' : '.';
  }
  // Ticks of 0.5 fill one second on the second tick, the third only restarts the loop, and the
  // next two fill it again. The seventh therefore leaves half a second of progress.
  EXPECT_EQ(ticks, ".!..!..");
  timer.paused = true;
  timer.Tick(0.3f);
  EXPECT_EQ(timer.progress(), 0.5f);

  timer.StartTimer(0);
  // A duration of zero is raised to 0.01.
  EXPECT_EQ(timer.LeftTime(), 0.01f);
  Step();
  timer.Tick();
  timer.Tick();
  EXPECT_TRUE(timer.IsFinshed());
  EXPECT_FALSE(timer.OnFinished);
}

TEST_F(Timing, AFinishIsToldByTheFirstTickThatFindsTheTimerFinished) {
  Timer timer;
  timer.StartTimer(1);
  timer.state = Timer::State::Finished;  // its owner has ended the run early
  std::string ticks;
  for (int i = 0; i < 3; ++i) {
    timer.Tick(0.1f);
    ticks += timer.OnFinished ? '!' : '.';
  }
  // Started again and over within one tick: the tick finds it as the one before left it.
  timer.StartTimer(0.05f);
  timer.Tick(0.1f);
  ticks += timer.OnFinished ? '!' : '.';
  // Only the first tick leaves a mark. The restarted run is over too, since 0.1 exceeds 0.05, but
  // gives none, so an owner restarting between ticks must ask IsFinshed() instead of OnFinished.
  EXPECT_EQ(ticks, "!...");
  EXPECT_TRUE(timer.IsFinshed());
}

TEST_F(Timing, AShortPressIsATapAndALongOneAHoldThatLingers) {
  InputState button{0.25f, 0.25f};
  std::string seen;
  for (const char input : std::string_view("#....####....")) {
    button.Tick(input == '#', 0.125f);
    seen += button.OnTap() ? 'T' : button.OnHoldReleased() ? 'R' : button.IsHolding() ? 'h' : '.';
  }
  // The first press lasts one step of 0.125 and is a tap when released. The second shows as a hold
  // two steps after it began, at 0.25, and still reads as held one step after its release.
  EXPECT_EQ(seen, ".Th....hhRh..");
}

TEST_F(Timing, TimeStampsFollowTheRuntimesDate) {
  const std::int64_t start = TimeStamp::Now();
  const int day = TimeStamp::Days();
  Time().SkipDate(TimeStamp::MillisecondPerDay);
  // The difference is exact, so the clock must stand still between frames.
  EXPECT_EQ(TimeStamp::GetTimeStampOffsetNow(start), 86'400'000);
  EXPECT_EQ(TimeStamp::Days(), day + 1);
}

TEST_F(Timing, TheFrameRateIsMeasuredFromTheWatchersStartAndSetOnlyWhenAsked) {
  // Time passes before the watcher exists; counted in, it would spoil the first figure.
  Wait(2);
  Build("<object><FPSWatcher/></object>");
  Wait(0.4f);
  EXPECT_EQ(FPSWatcher::f_Fps(), 0);
  Wait(0.2f);
  EXPECT_NEAR(FPSWatcher::f_Fps(), 60, 0.1);
  EXPECT_EQ(Single<Platform>().targetFrameRate, 0);
  Build(R"(<object><FPSWatcher SetTargetFrameRate="true" targetFrameRate="30"/></object>)");
  EXPECT_EQ(Single<Platform>().targetFrameRate, 30);
}

}  // namespace
