/*
 * Checks when coroutines and timed calls go on, and what ends them. Routines are started on a
 * behaviour, frames are stepped by hand, and the outcome is read from a probe's counter, a list of
 * frame numbers or the recorded faults.
 */
#include "Probe.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Routines = ProbeTest;

// The arguments are taken by value, so they live in the coroutine's frame across the waits.
Routine CountEvery(Ref<Probe> probe, float seconds, int times) {
  while (times-- > 0) {
    co_await Seconds(seconds);
    probe->Count();
  }
}

Routine NoteEachKindOfWait(Ref<Probe> probe, std::vector<std::int64_t>* frames) {
  const auto note = [&] { frames->push_back(Time().frame()); };
  note();
  co_await NextFrame();
  note();
  co_await FrameEnd();
  note();
  co_await CountEvery(probe, 0.1f, 2);
  note();
  co_await Until([&] { return probe->number == 2; });
  note();
  co_await Until([&] { return Time().frame() == 20; });
  note();
}

TEST_F(Routines, EachWaitEndsInItsFrame) {
  Probe& probe = NewProbe();
  std::vector<std::int64_t> frames;
  const RoutineHandle run = probe.StartRoutine(NoteEachKindOfWait(probe, &frames));
  Step(30);
  // It runs at once to its first wait, in frame 0. NextFrame ends in frame 1, and FrameEnd still
  // within it. Two waits of 0.1 s take 6 frames each and end in 13, where the next condition
  // already holds and costs no frame.
  EXPECT_THAT(frames, ElementsAre(0, 1, 1, 13, 13, 20));
  EXPECT_FALSE(run.isRunning());
}

TEST_F(Routines, APausedOneKeepsItsPlaceAndADeactivatedOneEnds) {
  Probe& probe = NewProbe();
  RoutineHandle run = probe.StartRoutine(CountEvery(probe, 0.1f, 100));
  run.Pause();
  Wait(1);
  EXPECT_EQ(probe.number, 0);
  run.Resume();
  Wait(0.15f);
  // The first 0.1 s ran out during the pause, so it counts on resuming and again 0.1 s later; a
  // third count would be due after 0.2 s.
  EXPECT_EQ(probe.number, 2);

  probe.object().SetActive(false);
  probe.object().SetActive(true);
  Wait(1);
  EXPECT_EQ(probe.number, 2);
}

struct Actor final : Behaviour {
  Routine Vanish(std::shared_ptr<int> steps) {
    co_await NextFrame();
    // The line after this reads a member, so the behaviour's memory has to last until the next
    // wait. The routine must not return from that wait, or steps would become -1.
    object().DestroyNow();
    *steps = mark;
    co_await NextFrame();
    *steps = -1;
  }
  Routine Fail() {
    co_await NextFrame();
    throw Error("stumbled");
  }
  Routine AwaitFailure(bool* wentOn) {
    co_await Fail();
    *wentOn = true;
  }

  int mark = 1;
};

TEST_F(Routines, OneThatDestroysItsOwnObjectRunsToItsNextWaitWhoeverHostsIt) {
  for (const bool isSelfHosted : {true, false}) {
    Actor& actor = SceneObject::Create("actor").Add<Actor>();
    // With another object as host, the routine's host outlives the actor, and the routine must end
    // all the same.
    Behaviour& host = isSelfHosted ? static_cast<Behaviour&>(actor) : NewProbe();
    const auto steps = std::make_shared<int>(0);
    host.StartRoutine(actor.Vanish(steps));
    Step(3);
    EXPECT_EQ(*steps, 1);
    // The coroutine's frame holds a copy of the pointer, so a count of 1 shows that the frame is
    // gone.
    EXPECT_EQ(steps.use_count(), 1) << "its frame was never freed";
  }
}

TEST_F(Routines, AFailureEndsTheRoutinesThatAwaitIt) {
  Actor& actor = SceneObject::Create("actor").Add<Actor>();
  bool wentOn = false;
  actor.StartRoutine(actor.AwaitFailure(&wentOn));
  Step(3);
  EXPECT_FALSE(wentOn);
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("stumbled")));
}

TEST_F(Routines, TimedCallsOutlastDeactivationButNotCancellingOrTheirBehaviour) {
  Probe& probe = NewProbe();
  probe.CallRepeating("Count", 0.5f, 0.25f);
  probe.object().SetActive(false);
  Wait(1);
  // The calls fall at 0.5, 0.75 and 1 s, although the object is inactive.
  EXPECT_EQ(probe.number, 3);
  probe.CancelCalls("Count");
  Wait(1);
  EXPECT_EQ(probe.number, 3);

  bool isCalled = false;
  probe.CallLater(0.5f, [&] { isCalled = true; });
  // The callback is bound to the probe, so calling it once the probe is destroyed must do nothing.
  const Callback<> callback{&probe, [&] { isCalled = true; }};
  probe.object().Destroy(0.25f);
  Wait(1);
  callback();
  EXPECT_FALSE(isCalled);
}

TEST_F(Routines, AStallIsNotCaughtUpOn) {
  runtime->RunFrame(30);
  // Game time is capped for the frame, while the wall clock moves on by the full 30 seconds.
  EXPECT_FLOAT_EQ(Time().delta(), Clock::kLongestFrame);
  EXPECT_EQ(Time().utcMillis() - *config.startUtcMillis, 30'000);
}

}  // namespace
}  // namespace engine
