/*
 * Covers small scene components one at a time: a repeating strip, a band fitted to the canvas, the
 * ad switches and a blinking image. Each test builds its scene or asset from text, lets frames
 * pass where needed and reads the result.
 */
#include "app_support/AppTest.h"
#include "engine/ui/Image.h"
#include "game/config/SdkConfig.h"
#include "game/stall/BhvColorAllInOne.h"

using namespace engine;
using namespace testing;

namespace {

using SceneComponents = AppTest;

TEST_F(SceneComponents, AStripSendsAChildBackOnceItHasLeftTheBand) {
  // Runs the same course in both directions, with all positions mirrored.
  for (const int onward : {1, -1}) {
    const SceneObject& strip = Build(fmt::format(
        R"(<object><UIRepeatMove size="200,0" isClockwise="{}"/><object position="{},5" size="200,9"/></object>)",
        onward > 0, 189 * onward));
    Wait(0.1f);
    EXPECT_NEAR(strip.Child(0)->transform().localPosition().x, 199 * onward, 0.01f);
    Step();
    // A step of 1.67 takes it from 199 to 200.67, past the 200 at which it has left the band. It
    // goes back by 400, keeping the overshoot: -199.33.
    EXPECT_NEAR(strip.Child(0)->transform().localPosition().x, -199.33f * onward, 0.01f);
  }
}

TEST_F(SceneComponents, ABandIsAnchoredNinetyPixelsUp) {
  Build(R"(<object><Canvas/><object name="band" anchor="stretch"><TestFit/><Speak/></object></object>)");
  Step();
  EXPECT_EQ(Find("band").transform().size(), Vec2(1080, 90));
  // The fraction is the band's height over the canvas height: 90 / 1920 = 0.046875.
  EXPECT_THAT(TakeLog(), Contains(EndsWith("Start bottom i = 0.046875")));
}

TEST_F(SceneComponents, TheSdkSwitchesAreOnUnlessTheAssetSaysOtherwise) {
  WriteResource("assets/config/SdkConfig.json", R"({"adSettings": {"banner_ad_enabled": false}})");
  EXPECT_FALSE(SdkConfig::Instance().adSettings.banner_ad_enabled);
  EXPECT_TRUE(SdkConfig::Instance().adSettings.video_ad_enabled);
}

TEST_F(SceneComponents, ABlinkerGlowsEverySecondIntervalUntilItIsReset) {
  const SceneObject& lamp =
      Build(R"(<object><Image color="#ff0000"/><BhvColorAllInOne colorGlow="#0000ff" interval="0.2"/></object>)");
  const auto isGlowing = [&] { return lamp.Get<Image>()->color().b == 1; };
  // The looks at 0.3 s and 0.5 s fall midway between changes of colour, so a frame more or less
  // does not matter.
  Wait(0.3f);
  EXPECT_FALSE(isGlowing());
  Wait(0.2f);
  EXPECT_TRUE(isGlowing());
  lamp.Get<BhvColorAllInOne>()->Reset();
  EXPECT_FALSE(isGlowing());
}

}  // namespace
