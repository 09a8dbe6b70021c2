/*
 * Opens each window type the harness lists over a running level, and demands that it shows, that
 * the scripted player can leave it for the board, and that no fault was recorded.
 */
#include "ScreenTest.h"
#include "harness/Windows.h"

using namespace engine;

namespace {

using EveryWindow = ScreenTest;

TEST_F(EveryWindow, OpensAndCanBeLeftByPointer) {
  Relaunch(kCashChannel);
  StartLevel(0);
  for (const std::string& type : harness::WindowTypes()) {
    SCOPED_TRACE(type);
    const engine::Ref<SceneObject> window = harness::ShowWindow(type);
    const auto isGone = [&] { return !window || !window->activeInHierarchy(); };
    Step(2);
    EXPECT_FALSE(isGone());
    bot.LeaveWindowsUntil("the end of " + type, isGone);
    bot.ReachBoard();
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
  }
}

}  // namespace
