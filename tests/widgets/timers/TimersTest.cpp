/*
 * Measures when timers and lifetimes fire, on a clock that moves sixty frames a second. Callbacks
 * count or note the time, and objects are held by Ref, which turns null once its object is
 * destroyed. That makes the difference between hidden, returned to a pool and destroyed visible.
 */
#include <set>

#include "foundation/pools/BhvEasyPool.h"
#include "widgets/WidgetTest.h"
#include "widgets/timers/BhvTimer.h"
#include "widgets/timers/LifeTimes.h"

using namespace engine;

namespace {

using Timers = WidgetTest;

TEST_F(Timers, ALifeEndsJustAfterItsTimeAndAHiddenObjectGetsAnother) {
  const Ref<BhvLifeTime> life = Place<BhvLifeTime>(R"(<BhvLifeTime destoryMode="Hide" lifeTime="0"/>)");
  int ends = 0;
  life->onLifeTimeEnd.Add(Counting(ends));
  // A lifetime of 0 is taken as one second. It has not ended after exactly that time but has two
  // frames later, and activating the hidden object starts a new one.
  for (const int lives : {1, 2}) {
    life->object().SetActive(true);
    Wait(1);
    EXPECT_EQ(ends, lives - 1);
    Step(2);
    EXPECT_EQ(ends, lives);
    EXPECT_FALSE(life->object().activeSelf());
  }
  life->destoryMode = BhvLifeTime::DestoryMode::Destory;
  life->object().SetActive(true);
  Wait(1.1f);
  EXPECT_FALSE(life);
}

TEST_F(Timers, ACopyGoesBackToItsPoolAndAStrayIsDestroyed) {
  auto& pool = Place<BhvEasyPool>("<BhvEasyPool/><object><BhvEasyRecycle/></object>");
  const Ref<SceneObject> copy = pool.Get(), kept = pool.Get();
  // Here 0 means no end at all, so this copy outlasts the other.
  kept->Get<BhvEasyRecycle>()->ResetLifeTime(0);
  const Ref<Component> stray = Place<Component>("<BhvEasyRecycle/>");
  Wait(1.1f);
  EXPECT_FALSE(copy->activeSelf());
  // The returned copy is handed out again, so its hidden state has to be checked before this call.
  EXPECT_EQ(pool.Get(), copy.get());
  EXPECT_TRUE(kept->activeSelf());
  EXPECT_FALSE(stray);
}

TEST_F(Timers, ATimerFiresItsNumberOfTimesOrForEver) {
  // The period is 2 s by default, which gives 5 firings in 10 s. With a period of 0 the timer
  // fires once a frame: 10 * 60 = 600.
  const std::pair<const char*, int> cases[] = {
      {R"(targetLoop="3")", 3}, {"", 5}, {R"(activeAtStart="false")", 0}, {R"(targetTime="0")", 600}};
  for (const auto& [settings, expected] : cases) {
    auto& timer = Place<BhvTimer>(fmt::format("<BhvTimer {}/>", settings));
    int firings = 0;
    timer.OnTimeEvents.Add(Counting(firings));
    Wait(10);
    EXPECT_EQ(firings, expected) << settings;
    // The callback refers to firings, which goes out of scope here, so the timer must be gone
    // first.
    timer.object().DestroyNow();
  }
}

TEST_F(Timers, ADelayedStartFiresOnceAndJitterStaysInItsRange) {
  auto& timer = Place<BhvTimer>("<BhvTimer/>");
  Wait(1);
  std::vector<double> times;
  timer.OnTimeEvents.Add({kNoOwner, [&] { times.push_back(Time().now()); }});
  timer.DelayStartTimer(1, 2);
  Wait(9);
  // The restart at 1 s replaces the running timer, which would have fired at 2 s. The single
  // firing comes at 1 + 1 + 2 = 4 s.
  ASSERT_THAT(times, testing::ElementsAre(testing::DoubleNear(4, 0.04)));

  times.clear();
  timer.StartTimer(1, 12, 0.5f);
  Wait(20);
  // The set sorts the gaps, so its ends are the shortest and the longest. They must differ clearly
  // yet stay within half a second or so of the period of 1.
  std::set<double> gaps;
  for (std::size_t i = 1; i < times.size(); ++i) gaps.insert(times[i] - times[i - 1]);
  EXPECT_THAT(*gaps.begin(), testing::DoubleNear(0.7, 0.2));
  EXPECT_THAT(*gaps.rbegin(), testing::DoubleNear(1.32, 0.2));
}

}  // namespace
