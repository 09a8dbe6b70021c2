/*
 * Drives the global queue of steps, in which a step holds back the next one until its handle
 * reports completion. The fixture pushes lettered steps that record themselves, so the text in
 * `ran` shows which steps ran and in what order. Pushing alone starts nothing: `DoCommand` has to
 * set a runner going.
 */
#include "foundation/FoundationTest.h"
#include "foundation/queue/CoroutineQueue.h"

using namespace engine;
using DaxUtils::CoroutineQueue;

namespace {

class StepQueue : public FoundationTest {
 protected:
  static CoroutineQueue& queue() { return CoroutineQueue::Global(); }

  /// One step a letter, which notes its letter and leaves its handle in `current`.
  void Push(std::string_view letters) {
    for (const char letter : letters) {
      queue().Push({kNoOwner, [this, letter](CoroutineQueue::CheckCommand step) {
                      ran += letter;
                      current = step;
                    }});
    }
  }

  std::string ran;
  CoroutineQueue::CheckCommand current;
};

TEST_F(StepQueue, EachStepWaitsForTheOneBeforeAndForTheEndOfThatFrame) {
  Push("ab");
  Step(3);
  EXPECT_EQ(ran, "");
  queue().DoCommand();
  EXPECT_EQ(ran, "a");
  Push("c");
  Step(3);
  current.Complete();
  // Completing does not run the next step on the spot; it follows in the coming frame.
  EXPECT_EQ(ran, "a");
  Step();
  EXPECT_EQ(ran, "ab");
  current.DelayComplete(0.5f);
  Wait(0.4f);
  EXPECT_EQ(ran, "ab");
  Wait(0.2f);
  EXPECT_EQ(ran, "abc");
}

TEST_F(StepQueue, ABreakDropsTheRestAndAnEndedRunnerStaysEnded) {
  Push("abc");
  queue().DoCommand();
  current.Break();
  Step(3);
  Push("d");
  // A broken runner cannot be resumed, so `d` waits for a new `DoCommand`.
  queue().Resume();
  Step(3);
  EXPECT_EQ(ran, "a");
  queue().DoCommand();
  EXPECT_EQ(ran, "ad");
}

TEST_F(StepQueue, APausedRunnerGoesOnFromItsPlaceOnceHoweverOftenItIsResumed) {
  Push("abc");
  queue().DoCommand().Pause();
  current.Complete();
  Step(3);
  EXPECT_EQ(ran, "a");
  queue().Resume();
  // If the second call started another runner, `c` could run as well.
  queue().Resume();
  Step(3);
  EXPECT_EQ(ran, "ab");

  queue().Stop();
  current.Complete();
  Push("d");
  Step(3);
  EXPECT_EQ(ran, "ab");
}

TEST_F(StepQueue, AStepThatIsEmptyOrWhoseOwnerIsGoneDoesNotHoldTheQueue) {
  SceneObject& owner = SceneObject::Create("owner");
  queue().PushAll({nullptr, {&owner, [this](CoroutineQueue::CheckCommand) { ran += '!'; }}});
  Push("a");
  // The owner dies before its step is reached, so '!' must not appear and the queue moves on to
  // `a`.
  owner.DestroyNow();
  queue().DoCommand();
  EXPECT_EQ(ran, "");
  Step(2);
  EXPECT_EQ(ran, "a");
}

}  // namespace
