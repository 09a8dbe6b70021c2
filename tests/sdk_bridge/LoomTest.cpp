/*
 * Checks how actions queued from any thread reach the game's main thread: their order, their
 * delays, what a failure costs, and what becomes of them when a game ends or another begins.
 * Actions made by Note leave their number in `ran` once a frame runs them, so a test queues, steps
 * and compares. Tests with a rival thread don't rely on timing: they count its finished calls and
 * wait for the count to grow before going on.
 */
#include "sdk_bridge/threading/Loom.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <iterator>
#include <latch>
#include <thread>

#include "engine/EngineTypes.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace testing;
using QOR::Loom;

namespace {

class MainThread : public EngineTest {
 protected:
  QOR::Action Note(int value) {
    return [this, value] { ran.push_back(value); };
  }

  // Has no lock. The actions write it from the thread that runs the frames, so a test may read it
  // only between frames or after joining that thread.
  std::vector<int> ran;
};

TEST_F(MainThread, AFailingActionCostsNoOtherAndOneQueuedMeanwhileWaitsAFrame) {
  // Queued first, yet its inner action runs last: what is queued while a frame's actions run waits
  // for the next frame, so an action that queues itself again can't hold a frame forever.
  Loom::QueueOnMainThread([this] { Loom::QueueOnMainThread(Note(3)); });
  Loom::QueueOnMainThread(Note(1));
  Loom::QueueOnMainThread([] { throw Error("broken"); });
  Loom::QueueOnMainThread(Note(2));
  Step();
  EXPECT_THAT(ran, ElementsAre(1, 2));
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("broken")));
  Step();
  EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

TEST_F(MainThread, NothingIsLostOrReorderedWhileOtherThreadsQueue) {
  constexpr int kEach = 2000;
  std::array<std::vector<int>, 4> received;
  {
    std::vector<std::jthread> threads;
    for (std::vector<int>& list : received) {
      // The capture is evaluated here, on the main thread, so the new thread gets a ready queue
      // and needn't look up the current one.
      threads.emplace_back([&list, queue = Loom::Queue()] {
        for (int i = 0; i < kEach; ++i) queue->QueueOnMainThread([&list, i] { list.push_back(i); });
      });
    }
    // Frames run while the threads are still queuing. The end of the block joins them, and the
    // Step after it runs whatever came too late for these frames.
    Step(100);
  }
  Step();
  for (const std::vector<int>& list : received) {
    EXPECT_THAT(list, SizeIs(kEach));
    // Order is promised within one thread only; how the four interleave is not checked.
    EXPECT_TRUE(std::ranges::is_sorted(list));
  }
}

TEST_F(MainThread, AnotherThreadMayQueueThroughTheStaticCallsWhileTheGameGoesOn) {
  constexpr int kLeast = 1000;
  constexpr int kDelayed = -1;
  constexpr float kDelay = 1;
  struct Run {
    int value;
    std::thread::id thread;
    double time;
  };
  std::vector<Run> runs;
  const auto record = [&runs](int value) {
    return [&runs, value] { runs.push_back({value, std::this_thread::get_id(), Time().now()}); };
  };

  Loom::Current()->StartUp();
  const double started = Time().now();
  std::atomic<bool> isPlaying = true;
  // A plain int will do: the other thread alone touches it until the join at the end of the block.
  int queued = 0;
  {
    const std::jthread sdk([&] {
      // Goes on until both 1000 actions are queued and the frames are over, so the two threads
      // overlap whichever is faster.
      for (; queued < kLeast || isPlaying; ++queued) {
        Loom::QueueOnMainThread(record(queued));
        if (queued == kLeast / 2) Loom::QueueOnMainThread(record(kDelayed), kDelay);
      }
    });
    for (int frame = 0; frame < 30; ++frame) {
      SceneObject::Create("busy");  // the main thread makes objects as it plays
      Step();
    }
    // Must come before the block ends, since the thread's destructor joins it and the loop would
    // never finish.
    isPlaying = false;
  }
  const double finished = Time().now();
  Wait(kDelay + 0.1f);

  std::vector<int> values;
  for (const auto& [value, thread, time] : runs) {
    EXPECT_EQ(thread, std::this_thread::get_id());
    if (value != kDelayed) values.push_back(value);
  }
  EXPECT_THAT(values, SizeIs(queued));
  EXPECT_TRUE(std::ranges::is_sorted(values));
  const auto delayed = std::ranges::find(runs, kDelayed, &Run::value);
  ASSERT_NE(delayed, runs.end());
  // The moment of queuing is unknown, but lies between `started` and `finished`. The action is
  // therefore due between one second after each, plus up to a frame.
  EXPECT_GE(delayed->time, started + kDelay);
  EXPECT_LE(delayed->time, finished + kDelay + kFrame);
}

TEST_F(MainThread, DelayedActionsRunWhenDueEvenAfterASceneChange) {
  // Queued before the shorter delay, to show that the due time decides the order. At 0.9 seconds
  // only the second action has run; at 1.1 both have.
  Loom::QueueOnMainThread(Note(2), 1);
  Loom::QueueOnMainThread(Note(1), 0.5f);
  Single<World>().DestroyScene();
  Wait(0.9f);
  EXPECT_THAT(ran, ElementsAre(1));
  Wait(0.2f);
  EXPECT_THAT(ran, ElementsAre(1, 2));
}

TEST_F(MainThread, ADisabledDispatcherDropsActionsAndStaysGone) {
  Loom& loom = *Loom::Current();
  loom.setEnabled(false);
  loom.StartUp();
  Loom::QueueOnMainThread(Note(1));
  Step();
  EXPECT_EQ(Loom::Current(), nullptr);
  EXPECT_THAT(ran, IsEmpty());
}

TEST_F(MainThread, AGameOnAnotherThreadAfterThisOneEndedMakesItsDispatcherWhenItFirstQueues) {
  Loom::QueueOnMainThread(Note(1));
  Step();
  EXPECT_THAT(TakeFaults(), IsEmpty());
  runtime.reset();

  bool hasDispatcher = false;
  // Joined at once, so the other game has begun, run its frame and ended before anything below
  // reads the results.
  std::jthread([&] {
    Runtime game(config);
    RegisterEngineTypes(Single<TypeRegistry>());
    Loom::QueueOnMainThread(Note(2));
    hasDispatcher = Single<World>().Find("Loom") != nullptr;
    game.RunFrame(kFrame);
  }).join();
  Restart();
  EXPECT_TRUE(hasDispatcher);
  EXPECT_THAT(ran, ElementsAre(1, 2));
}

/// Lets a test act while the game ends, after every single instance made later than this one has gone.
struct EndWatch {
  ~EndWatch() {
    if (whileEnding) whileEnding();
  }

  // Refers to locals of the test, so the game has to end while they still exist.
  std::function<void()> whileEnding;
};

TEST_F(MainThread, AThreadThatQueuesThroughTheEndOfTheGameAddsNothingToIt) {
  constexpr int kGames = 20;
  for (int game = 0; game < kGames; ++game) {
    EndWatch& watch = Single<EndWatch>();  // before the dispatcher's state, so that it goes after it
    Loom::QueueOnMainThread(Note(game));
    std::atomic<int> calls = 0;
    std::atomic<bool> isDone = false;
    std::jthread sdk([&] {
      for (; !isDone; ++calls) Loom::QueueOnMainThread(Note(-1));
    });
    bool isDispatcherMade = false;
    watch.whileEnding = [&] {
      // One call may already be under way when the count is read. Two more finished calls prove
      // that at least one began after this point, while the game was ending.
      for (const int seen = calls; calls < seen + 2;) std::this_thread::yield();
      isDispatcherMade = Single<World>().Find("Loom") != nullptr;
    };
    while (calls == 0) std::this_thread::yield();
    Step(3);
    runtime.reset();
    for (const int seen = calls; calls < seen + 2;) std::this_thread::yield();
    isDone = true;
    sdk.join();
    EXPECT_FALSE(isDispatcherMade) << "in game " << game;
    Restart();
  }
  // A superset, because some of the rival thread's -1 actions may properly run while a game is on.
  EXPECT_THAT(ran, IsSupersetOf({0, kGames - 1}));
}

TEST_F(MainThread, AThreadLeftFromTheLastGameDoesNotMakeTheDispatcherOfTheNext) {
  constexpr int kGames = 5;
  for (int game = 0; game < kGames; ++game) {
    Loom::QueueOnMainThread(Note(game));
    std::atomic<int> calls = 0;
    std::atomic<bool> isDone = false;
    std::jthread sdk([&] {
      for (; !isDone; ++calls) Loom::QueueOnMainThread(Note(-1));
    });
    while (calls == 0) std::this_thread::yield();
    Step();
    Restart();  // while the thread goes on queuing
    for (const int seen = calls; calls < seen + 2;) std::this_thread::yield();
    isDone = true;
    sdk.join();
    // Only the old thread has queued since the restart, and that must not bring a dispatcher into
    // the new game.
    EXPECT_EQ(Single<World>().Find("Loom"), nullptr) << "in game " << game + 1;
    ran.clear();
    Step();
    EXPECT_THAT(ran, IsEmpty()) << "in game " << game + 1;
  }
}

TEST_F(MainThread, AThreadLeftFromTheLastGameQueuesNothingIntoTheNextOnceItsDispatcherIsUp) {
  constexpr int kLeft = -1, kNew = 2;
  std::atomic<int> calls = 0;
  std::atomic<bool> isDone = false;
  std::jthread left([&] {
    for (; !isDone; ++calls) Loom::QueueOnMainThread(Note(kLeft));
  });
  while (calls == 0) std::this_thread::yield();
  Step();
  Restart();  // while the thread goes on queuing
  ran.clear();
  Loom::QueueOnMainThread(Note(1));  // the new game's dispatcher comes up
  // A thread started in the new game may queue into it, unlike the one left over, which goes on
  // calling the same static function.
  std::jthread([&] { Loom::QueueOnMainThread(Note(kNew)); }).join();
  for (const int seen = calls; calls < seen + 100;) std::this_thread::yield();
  Step();
  isDone = true;
  left.join();
  Step();
  EXPECT_THAT(ran, ElementsAre(1, kNew));
}

TEST_F(MainThread, FailedBackgroundActionsGiveTheirPlacesBackWhateverTheyThrow) {
  for (int i = 0; i < Loom::maxThreads; ++i) {
    Loom::RunAsync([i] {
      // Even numbers throw an Error, odd ones a bare int, which a handler for std::exception alone
      // would miss.
      if (i % 2 == 0) throw Error("broken");
      throw i;
    });
  }
  std::vector<std::string> log;
  // Polls for up to about five seconds. Each TakeLog hands over only the new lines, so they are
  // gathered up.
  for (int tries = 0; tries < 500 && log.size() < Loom::maxThreads; ++tries) {
    std::ranges::move(TakeLog(), std::back_inserter(log));
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_THAT(log, SizeIs(Loom::maxThreads));  // before waiting for places that may never come back
  EXPECT_THAT(log, Contains(HasSubstr("broken")).Times(Loom::maxThreads / 2));

  // Opens only when all maxThreads actions and this thread have arrived, so every place must be
  // free again and in use at the same moment.
  std::latch allRunning(Loom::maxThreads + 1);
  for (int i = 0; i < Loom::maxThreads; ++i) Loom::RunAsync([&] { allRunning.arrive_and_wait(); });
  allRunning.arrive_and_wait();
  Restart();  // waits for the threads, which still use the latch
}

}  // namespace
