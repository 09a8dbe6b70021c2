/*
 * Drives bar widgets through their properties and reads back the sizes, fills and colours of the
 * images below them. A test builds its bar from XML with Place, sets a value, lets frames pass
 * with Step or Wait where the bar moves over time, and then measures. Counts and shares outside
 * the range are fed in as well, so the expected numbers also record where the widgets clamp.
 */
#include "widgets/WidgetTest.h"
#include "widgets/bars/LerpBar.h"
#include "widgets/bars/UIAmountBar.h"
#include "widgets/bars/UIAnimateBar.h"
#include "widgets/bars/UIProgressAmount.h"
#include "widgets/bars/UISliderPin.h"

using namespace engine;

namespace {

using Bars = WidgetTest;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

// Both lookups are dereferenced unchecked, so the name must belong to an object below the bar that
// carries an Image.
Image& ImageOf(const Component& bar, const char* name) { return *bar.object().Find(name)->Get<Image>(); }

TEST_F(Bars, SlotsAndTheirFillAreHeldToTheirLimits) {
  auto& bar =
      Place<UIAmountBar>(R"(<UIAmountBar amountSwitchChild="slots" indexSwitchChild="fills" maxCount="3" curCount="0"/>
      <object name="slots"><UILayoutFill maxCount="12"/><UISwitchChild mode="DISPLAY_COUNT"/><object/></object>
      <object name="fills"><UILayoutFill maxCount="12"/><UISwitchChild mode="DISPLAY_COUNT"/><object/></object>)",
                         R"(size="1,50")");
  // 15 slots and 12 filled ones both end at index 10, although the UILayoutFill beside each
  // switcher would allow 12. The width stops at 500 with them.
  bar.setMaxCount(15);
  bar.setCurCount(12);
  EXPECT_EQ(bar.transform().size(), Vec2(500, 50));
  EXPECT_EQ(bar.amountSwitchChild->index(), 10);
  EXPECT_EQ(bar.indexSwitchChild->index(), 10);
  // A negative count leaves no slot active, yet the width stays at 100 and does not shrink to
  // nothing.
  bar.setMaxCount(-1);
  EXPECT_EQ(bar.transform().size(), Vec2(100, 50));
  EXPECT_EQ(bar.amountSwitchChild->GetActiveChild(), nullptr);
}

TEST_F(Bars, ALossAndAGainShowAsBandsOfTheirOwnColours) {
  const char* const bars[] = {
      R"(<UIAmountLerpBar mColorBar1="lower" mColorBar2="upper" damageColor="#ff0000" healColor="#00ff00"/>
         <object name="lower" size="256,9"><Image/></object><object name="upper" size="256,9"><Image/></object>)",
      R"(<UISliceLerpBar mBar1="lower" mBar2="upper" decreaseColor="#ff0000" increseColor="#00ff00"/>
         <object name="lower"><Image/><UISlicedProgressBar/></object><object name="upper"><Image/><UISlicedProgressBar/></object>)"};
  for (const char* xml : bars) {
    SCOPED_TRACE(xml);
    auto& bar = Place<LerpBar>(xml);
    // The share is fill times width over 256, so one check serves a bar that cuts its fill and one
    // that cuts its width: a fill of 0.4 at width 256 and a full image 102.4 wide both give 0.4.
    const auto expectLayers = [&](float lower, float upper, Color band) {
      for (const auto& [name, share] : {std::pair{"lower", lower}, {"upper", upper}}) {
        const Image& layer = ImageOf(bar, name);
        EXPECT_NEAR(layer.fillAmount() * layer.transform().size().x / 256, share, 0.001f) << name;
      }
      EXPECT_EQ(ImageOf(bar, "lower").color(), band);
    };
    bar.progress = 0.4f;
    Step();
    // On a loss the upper layer jumps to 0.4 and the lower one follows by 0.02 a frame, here from
    // 1 to 0.98. The strip between them shows the lower image, which is why the band colour is
    // read there.
    expectLayers(0.98f, 0.4f, kRed);
    // Applying the settings brings the trailing layer to the value at once, so the gain below
    // starts with both layers at 0.4. Then the roles swap: the lower layer jumps to 1 and the
    // upper one climbs to 0.42.
    bar.object().SendMessage("ApplySettings");
    expectLayers(0.4f, 0.4f, kRed);
    bar.progress = 1;
    Step();
    expectLayers(1, 0.42f, kGreen);
  }
}

TEST_F(Bars, ASlicedBarKeepsRoomForItsEndsUntilItIsEmpty) {
  auto& bar = Place<UISlicedProgressBar>("<UISlicedProgressBar/>");
  // A share of 0.01 would be 2.56 wide but is held at 8, while exactly 0 gives 0. A share of 2 is
  // cut to the full 256, and NaN counts as empty.
  for (const Vec2 shown : {Vec2{0.01f, 8}, {0, 0}, {2, 256}, {NAN, 0}}) {
    bar.setProgress(shown.x);
    EXPECT_EQ(bar.transform().rect().max.x, shown.y) << shown.x;
  }
}

TEST_F(Bars, AFlowingBarCutsItsTexture) {
  auto& bar = Place<UIAnimateBar>(R"(<RawImage uvRect="0,0,4,1"/><UIAnimateBar m_speed="0.25" m_fillAmount="0.5"/>)");
  // The texture moves by m_speed per frame, so four frames shift it by 4 * 0.25 = 1 to the left.
  // Half a fill shows half of the 4 wide cut, from -1 to 1, and the object is squeezed by the same
  // half.
  Step(4);
  EXPECT_EQ(bar.m_barUI->uvRect(), (Rect{{-1, 0}, {1, 1}}));
  EXPECT_EQ(bar.transform().localScale(), Vec3(0.5f, 1, 1));
  bar.setFillAmount(1.5f);
  EXPECT_EQ(bar.m_barUI->uvRect().width(), 4);
}

TEST_F(Bars, AHealthBarTrailsALossAndPulsesWhileLow) {
  auto& bar = Place<UIProgressAmount>(R"(
      <UIProgressAmount imageBg="bg" imageBottom="trail" imageTop="top" colorHeal="#00ff00" colorReduce="#ff0000" colorDanger="#ff0000"/>
      <object name="bg"><Image/></object><object name="trail"><Image/></object><object name="top"><Image/></object>)");
  Step();
  bar.progress = 0.2f;
  // After a quarter of a second the top image already stands at 0.2, while the trail has covered
  // 0.32 of the 0.8 that was lost. The background has lost its green by then.
  Wait(0.25f);
  EXPECT_EQ(ImageOf(bar, "top").fillAmount(), 0.2f);
  EXPECT_EQ(ImageOf(bar, "top").color(), kGreen);
  EXPECT_NEAR(ImageOf(bar, "trail").fillAmount(), 0.68f, 0.01f);
  EXPECT_EQ(ImageOf(bar, "trail").color(), kRed);
  EXPECT_NEAR(ImageOf(bar, "bg").color().g, 0, 0.001f);
  bar.progress = 0.21f;
  Wait(2.25f);
  EXPECT_EQ(ImageOf(bar, "trail").fillAmount(), 0.21f);
  EXPECT_NEAR(ImageOf(bar, "bg").color().g, 1, 0.001f);
}

TEST_F(Bars, APinRidesTheEndOfAScaledSlider) {
  const std::pair<const char*, Vec3> cases[] = {{"LeftToRight", {-100, 7, 0}},
                                                {"RightToLeft", {100, 7, 0}},
                                                {"BottomToTop", {7, -50, 0}},
                                                {"TopToBottom", {7, 50, 0}}};
  // At 0.25 the end lies a quarter of the way along: -200 + 0.25 * 400 = -100 across, -100 + 0.25
  // * 200 = -50 upwards, mirrored for the reversed directions. The scale of 2 must not enter these
  // local positions, and the other axis keeps the pin's own 7.
  for (const auto& [direction, end] : cases) {
    auto& slider = Place<Slider>(fmt::format(R"(<Slider direction="{}" value="0.25" fill="fill"/>
        <object name="fill" anchor="stretch"/><object name="pin" position="7,7"><UISliderPin slider=".."/></object>)",
                                             direction),
                                 R"(size="400,200" scale="2")");
    Step();
    EXPECT_THAT(slider.object().Find("pin")->transform().localPosition(), IsAt(end)) << direction;
  }
}

}  // namespace
