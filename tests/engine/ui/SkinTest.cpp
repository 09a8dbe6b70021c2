/*
 * Launches the gallery scene and tries its controls with the finger, then counts exact colours in
 * a screenshot to see that a button's label is painted as intended.
 */
#include "engine/host/Screenshot.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using Skin = EngineTest;

TEST_F(Skin, ItsControlsAnswerThePointer) {
  Single<Scenes>().Launch("SkinGallery");
  Step();
  const ScriptedPointer finger;
  for (const char* name : {"green", "gold", "round", "btnClose"}) EXPECT_TRUE(finger.Reaches(Find(name))) << name;
  // Both must start switched on, since a single tap is expected to leave them off.
  for (const char* name : {"toggle", "switch"}) {
    finger.Tap(Find(name));
    EXPECT_FALSE(Find(name).Get<Toggle>()->isOn()) << name;
  }

  finger.Tap(LocalToScreenPoint(Find("slider"), {-225, 0}));
  EXPECT_EQ(Find("slider").Get<Slider>()->value(), 0);
  finger.Tap(Find("input"));
  finger.Enter("12");
  EXPECT_EQ(Find("input").Get<InputField>()->text(), "12");
  finger.Scroll(finger.CenterOf(Find("list")), -5);
  Wait(1);
  EXPECT_NEAR(Find("list").Get<ScrollView>()->verticalNormalizedPosition(), 0, 0.01f);
}

TEST_F(Skin, AButtonIsPaintedWithWhiteLettersInADarkOutline) {
  Single<Scenes>().Launch("SkinGallery");
  Wait(0.5f);
  const Bitmap shot = TakeScreenshot();
  const Rect label = ScreenRectOf(Find("green/label"));
  // Screen y grows upwards while the bitmap's rows count from the top, so the label's upper edge
  // becomes height - max.y; in a 1920 high shot, 1000 becomes row 920.
  const Bitmap area = shot.Crop({static_cast<int>(label.min.x), shot.height - static_cast<int>(label.max.y),
                                 static_cast<int>(label.width()), static_cast<int>(label.height())});
  // Only pixels of exactly this colour count, so blended edges add nothing, and the outline colour
  // below must be present in its own right.
  EXPECT_GT(std::ranges::count(area.pixels, Pixel{255, 255, 255, 255}), 1000);
  EXPECT_GT(std::ranges::count(area.pixels, Pixel{0x1c, 0x66, 0x1c, 255}), 1000);
}

}  // namespace
}  // namespace engine
