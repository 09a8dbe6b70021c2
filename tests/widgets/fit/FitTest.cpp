/*
 * Restarts the engine on three screen shapes and compares the scales, camera size and offsets that
 * the fitting components choose there. The screen is written to the config before each Restart,
 * and the components are built afterwards, so they meet the new shape as they come up.
 */
#include "engine/render/Camera.h"
#include "widgets/WidgetTest.h"
#include "widgets/fit/UISafeArea.h"

using namespace engine;

namespace {

using Fit = WidgetTest;

TEST_F(Fit, EverythingIsFittedToTheScreenThatItComesUpOn) {
  struct Case {
    ScreenInfo screen;
    float camera, match, full, strip;
    Vec3 backdrop;
    Vec2 insets;
  };
  // The reference shape is 1080 by 1920. At height 2340 the camera grows to 9.6 * 2340 / 1920 =
  // 11.7 and the full fit to 1.219; at width 1440 the full fit falls to 1080 / 1440 = 0.75.
  const Case cases[] = {
      {{1080, 1920}, 9.6f, 0, 1, 1, {1, 1, 1}, {0, 0}},
      {{1080, 2340}, 11.7f, 0, 1.219f, 16.75f, {1, 1.219f, 1}, {34, -52}},
      {{1440, 1920}, 9.6f, 1, 0.75f, 25, {1.333f, 1, 1}, {0, 0}},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(expected.screen.aspect());
    config.screen = expected.screen;
    Restart();
    const auto scaleOf = [&](const char* fit, const char* name = "") {
      return Place<Component>(fit, fmt::format(R"(name="{}")", name)).transform().localScale();
    };
    EXPECT_NEAR(Place<Camera>("<Camera/><CameraAutoFit/>").orthographicSize, expected.camera, 0.01f);
    EXPECT_THAT(scaleOf("<FullAutoFit/>"), IsAt(Vec3(expected.full, expected.full, 1)));
    EXPECT_THAT(scaleOf("<SpriteLandAutoFit/>"), IsAt(Vec3(expected.strip, 1, 1)));
    EXPECT_THAT(scaleOf("<SpriteAutoFIt/>", "gameContainerBg"), IsAt(expected.backdrop));
    EXPECT_THAT(scaleOf("<SpriteAutoFIt/>", "gameContainer2"), IsAt(Vec3{1}));

    // The inset of 9 is there to be overwritten: a component that did nothing would leave it and
    // fail.
    const Transform& safe = Place<UISafeArea>("<UISafeArea/>", R"(anchor="stretch" inset="9")").transform();
    EXPECT_EQ(Vec2(safe.offsetMin().y, safe.offsetMax().y), expected.insets);
    const Canvas& fitted = *Build("<object><Canvas/><CanvasAutoFit/></object>").Get<Canvas>();
    const Transform& lowered = Place<FitDropWater>("<FitDropWater/>", R"(anchor="stretch" inset="9")").transform();
    // The canvas match and the lowered area are read after a frame has run.
    Step();
    EXPECT_EQ(lowered.offsetMin(), Vec2{0});
    EXPECT_EQ(lowered.offsetMax(), Vec2{0}) << "all of this screen is safe";
    EXPECT_EQ(fitted.matchWidthOrHeight(), expected.match);
  }
}

}  // namespace
