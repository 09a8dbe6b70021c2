#include "sdk_bridge/threading/Loom.h"

#include <latch>
#include <thread>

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

  std::vector<int> ran;
};

TEST_F(MainThread, AFailingActionCostsNoOtherAndOneQueuedMeanwhileWaitsAFrame) {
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
      threads.emplace_back([&list, queue = Loom::Queue()] {
        for (int i = 0; i < kEach; ++i) queue->QueueOnMainThread([&list, i] { list.push_back(i); });
      });
    }
    Step(100);
  }
  Step();
  for (const std::vector<int>& list : received) {
    EXPECT_THAT(list, SizeIs(kEach));
    EXPECT_TRUE(std::ranges::is_sorted(list));
  }
}

TEST_F(MainThread, DelayedActionsRunWhenDueEvenAfterASceneChange) {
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

TEST_F(MainThread, FailedBackgroundActionsGiveTheirPlacesBack) {
  for (int i = 0; i < Loom::maxThreads; ++i) Loom::RunAsync([] { throw Error("broken"); });
  std::latch allRunning(Loom::maxThreads + 1);
  for (int i = 0; i < Loom::maxThreads; ++i) Loom::RunAsync([&] { allRunning.arrive_and_wait(); });
  allRunning.arrive_and_wait();
  EXPECT_THAT(TakeLog(), AllOf(SizeIs(Loom::maxThreads), Each(HasSubstr("broken"))));
  Restart();  // waits for the threads, which still use the latch
}

}  // namespace
