/*
 * Tests where the engine meets the platform: which pages are handed on for opening, how SDL events
 * become input, and how the window loop pauses and ends. Input events are fed in directly with a
 * window size, while the last test runs a real loop on SDL's offscreen driver.
 */
#include <SDL2/SDL.h>

#include "engine/host/InputFeed.h"
#include "engine/host/Platform.h"
#include "engine/host/Window.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace testing;

namespace {

using Host = EngineTest;

TEST_F(Host, OnlyWebAddressesAndShippedPagesAreOpened) {
  WriteResource("pages/our terms.html", "<p>");
  // This file exists, so its refusal below is down to what it is and not to its absence.
  WriteResource("pages/run.sh", "");
  std::vector<std::string> opened;
  Platform& platform = Single<Platform>();
  // Notes the address instead of opening it. The final list shows that no refused one got this
  // far.
  platform.Connect({.openUrl = [&](const std::string& url) { return opened.push_back(url), std::string(); }});

  for (const char* refused : {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "http://a b", "pages/run.sh",
                              "pages/missing.html", "pages/../../our terms.html"}) {
    EXPECT_FALSE(platform.OpenPage(refused)) << refused;
  }
  EXPECT_TRUE(platform.OpenPage("HTTPS://example.com/?a=1&b=2"));
  EXPECT_TRUE(platform.OpenPage("pages/our terms.html"));
  EXPECT_THAT(opened, ElementsAre("HTTPS://example.com/?a=1&b=2",
                                  AllOf(StartsWith("file:///"), EndsWith("/pages/our%20terms.html"))));
}

TEST_F(Host, ClicksInAWideWindowLandOnTheLogicalScreenAndNotOnTheBars) {
  const auto press = [this](int x, int y) {
    FeedInput(
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = x, .y = y}},
        {1000, 960});
    // Queued input takes effect with the next frame, so WentDown is asked after a step.
    Step();
    return Single<Input>().WentDown();
  };

  // The logical screen of 1080 by 1920 is halved to fit a height of 960, so it is 540 wide with
  // bars of (1000 - 540) / 2 = 230. Pixel 229 is still bar.
  EXPECT_FALSE(press(229, 100));
  EXPECT_TRUE(press(230, 100));
  // Measured at the pixel's centre, with y pointing up: 0.5 * 2 = 1 and (960 - 100.5) * 2 = 1719.
  EXPECT_EQ(Single<Input>().PressPosition(), Vec2(1, 1719));
}

TEST_F(Host, TheAccelerometerReadsInGravitiesTowardsTheGround) {
  // A device at rest reports the push that holds it up, so the sign is turned and the value
  // divided by standard gravity.
  FeedInput({.sensor = {.type = SDL_SENSORUPDATE, .data = {0, SDL_STANDARD_GRAVITY, 0}}}, {540, 960});
  EXPECT_EQ(Single<Input>().acceleration, Vec3(0, -1, 0));
}

/// Puts the window away in its first frame and fetches it back; closes it in its second.
class Visitor final : public Behaviour {
 public:
  std::vector<std::string> story;

 private:
  void OnUpdate() override {
    story.push_back("frame");
    SDL_Event close{.type = SDL_QUIT};
    // The story holds one line in the first frame, which hides the window. By the next frame
    // "paused" and "back" have been added, so that one closes it.
    if (story.size() > 1) {
      SDL_PushEvent(&close);
    } else {
      SDL_HideWindow(SDL_GL_GetCurrentWindow());
    }
  }
  void OnPause(bool paused) override {
    story.push_back(paused ? "paused" : "back");
    // Showing the window again ends the pause. Without this no further frame would come to close
    // it.
    SDL_ShowWindow(SDL_GL_GetCurrentWindow());
  }
};

TEST_F(Host, TheGamePausesWhileItsWindowIsAwayAndEndsWhenItIsClosed) {
  const Visitor& visitor = SceneObject::Create("visitor").Add<Visitor>();
  // The override priority beats a driver set in the environment. The hint is reset afterwards, so
  // that later tests are not affected.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  RunInWindow(*runtime);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);

  EXPECT_THAT(visitor.story, ElementsAre("frame", "paused", "back", "frame"));
}

}  // namespace
